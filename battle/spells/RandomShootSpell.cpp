/*
 * Fills the target list by repeated single random picks, each drawn from all living enemies again.
 */
#include "battle/spells/RandomShootSpell.h"

#include "battle/spells/PositionHelper.h"
#include "battle/spells/Targets.h"

namespace Zentro::Glimmark::Spells {

Model::Ptr<Targets> RandomShootSpell::GetPreferredTargets() {
    const float shots = GetAdditionalValue("HIT_Targets", 0.0f);
    auto targets = std::make_shared<Targets>();
    // A fractional count rounds up: 2.5 gives three shots, and zero or less gives none.
    for (int32_t shot = 1; static_cast<float>(shot - 1) < shots; ++shot) {
        Member* target = PositionHelper::GetRandomEnimy(*Speller(), Side::Enemy);
        if (!target) break;
        targets->AddTarget(target);
    }
    return targets;
}

}  // namespace Zentro::Glimmark::Spells
