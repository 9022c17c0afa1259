/*
 * Repeats the ally query that ChakraEnergySpell made before creating the gift, and returns an
 * empty list if it finds nobody.
 */
#include "battle/spells/HealingChakraEnergySpell.h"

#include "battle/spells/PositionHelper.h"
#include "battle/spells/Targets.h"

namespace Zentro::Glimmark::Spells {

Model::Ptr<Targets> HealingChakraEnergySpell::GetPreferredTargets() {
    auto targets = std::make_shared<Targets>();
    if (Member* member = PositionHelper::GetMaxEnergyTarget(*Speller(), Side::Ally)) targets->AddTarget(member);
    return targets;
}

}  // namespace Zentro::Glimmark::Spells
