/*
 * Aims at one enemy chosen by hit points and hands each landed hit to the shared refund rule.
 */
#include "battle/spells/SnipeSpell.h"

#include "battle/spells/CullingBladeSpell.h"
#include "battle/spells/PositionHelper.h"
#include "battle/spells/Targets.h"

namespace Zentro::Glimmark::Spells {

Model::Ptr<Targets> SnipeSpell::GetPreferredTargets() {
    auto targets = std::make_shared<Targets>();
    // This pick ignores taunters, and with no living enemy the list stays empty.
    if (Member* weakest = PositionHelper::GetWeakestTarget(*Speller(), Side::Enemy)) targets->AddTarget(weakest);
    return targets;
}

void SnipeSpell::OnSpellHitTarget(const Model::Ptr<AttackDamage>& damage) {
    CullingBladeSpell::RefundEnergyOnKill(*this, *damage);
}

}  // namespace Zentro::Glimmark::Spells
