/*
 * Picks a single target by a rule that depends on the kind of battle.
 */
#include "battle/spells/PoisonousBiteSpell.h"

#include "battle/spells/PositionHelper.h"
#include "battle/spells/SpellSupport.h"
#include "battle/spells/Targets.h"

namespace Zentro::Glimmark::Spells {

Model::Ptr<Targets> PoisonousBiteSpell::GetPreferredTargets() {
    Member* target = SpellSupport::IsArenaBattle() ? PositionHelper::GetRandomEnimy(*Speller(), Side::Enemy)
                                                   : PositionHelper::GetStrongestTarget(*Speller(), Side::Enemy);
    auto targets = std::make_shared<Targets>();
    // With no living enemy the list stays empty; callers get a list, not null, either way.
    if (target) targets->AddTarget(target);
    return targets;
}

}  // namespace Zentro::Glimmark::Spells
