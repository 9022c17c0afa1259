/*
 * Lists the enemies with the fewest hit points first and stops after HIT_Targets entries, or
 * earlier when fewer enemies are found.
 */
#include "battle/spells/TacticalNukeSpell.h"

#include <algorithm>

#include "battle/spells/PositionHelper.h"
#include "battle/spells/Targets.h"
#include "battle/units/FloatCast.h"
#include "battle/units/Member.h"

namespace Zentro::Glimmark::Spells {

Model::Ptr<Targets> TacticalNukeSpell::GetPreferredTargets() {
    std::vector<Member*> living = PositionHelper::GetAllEnimies(*Speller(), Side::Enemy);
    // Stable, so enemies with equal hit points keep the order the helper returned.
    std::stable_sort(living.begin(), living.end(),
                     [](const Member* a, const Member* b) { return a->HP().HPValue() < b->HP().HPValue(); });
    // A fraction is cut off, so 2.9 gives 2. A negative count must become 0 here, because the cast
    // to size_t below would turn it into a huge limit.
    const int32_t count = std::max(0, TruncateToInt32(GetAdditionalValue("HIT_Targets", 3.0f)));
    auto targets = std::make_shared<Targets>();
    for (size_t i = 0; i < living.size() && i < static_cast<size_t>(count); ++i) targets->AddTarget(living[i]);
    return targets;
}

}  // namespace Zentro::Glimmark::Spells
