/*
 * Marks every base target after the first with a lower priority, then lets the damage hook scale
 * splash hits by the Sputter_Damage share.
 */
#include "battle/spells/ShadowPressureSpell.h"

#include "battle/LogHelper.h"
#include "battle/actions/AttackAction.h"
#include "battle/spells/SpellSupport.h"
#include "battle/spells/Targets.h"
#include "battle/units/AttackDamage.h"
#include "battle/units/Member.h"

namespace Zentro::Glimmark::Spells {

Model::Ptr<Targets> ShadowPressureSpell::GetPreferredTargets() {
    Model::Ptr<Targets> targets = Spell::GetPreferredTargets();
    std::vector<Model::Ptr<Target>>& list = targets->TargetList();
    // Starts at 1, so the first target keeps its priority and an empty list is left alone.
    for (size_t i = 1; i < list.size(); ++i) list[i]->Priority(-1);
    return targets;
}

void ShadowPressureSpell::OnFixDamage(const Model::Ptr<AttackDamage>& damage) {
    const float share = GetAdditionalValue("Sputter_Damage", 0.0f);
    // False means nothing was scaled, so nothing is logged.
    if (!SpellSupport::ScaleSplashDamage(damage, share)) return;
    LogHelper::Debug("{0} take {1} damage. Total:{2}", damage->Target()->ToString(), share, damage->TotalDamage());
}

}  // namespace Zentro::Glimmark::Spells
