/*
 * Builds the whole hit plan at once: each wave makes its own PositionHelper pick, so one enemy can
 * appear several times in the list, under a different Priority each time.
 */
#include "battle/spells/ChainFrostSpell.h"

#include "battle/spells/PositionHelper.h"
#include "battle/spells/Targets.h"
#include "battle/units/FloatCast.h"

namespace Zentro::Glimmark::Spells {

Model::Ptr<Targets> ChainFrostSpell::GetPreferredTargets() {
    const float waves = GetAdditionalValue("HIT_Times", 0.0f);
    // The count per wave is cut, not rounded: 2.9 means two.
    const int32_t perWave = TruncateToInt32(GetAdditionalValue("HIT_Targets", 0.0f));
    auto targets = std::make_shared<Targets>();
    // A fractional count starts one more wave: 2.5 gives three.
    for (int32_t wave = 1; static_cast<float>(wave - 1) < waves; ++wave)
        for (Member* member : PositionHelper::GetEnimies(*Speller(), Side::Enemy, perWave))
            targets->AddTarget(member)->Priority(wave);
    return targets;
}

}  // namespace Zentro::Glimmark::Spells
