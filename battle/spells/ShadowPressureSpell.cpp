#include "battle/spells/ShadowPressureSpell.h"

#include "battle/LogHelper.h"
#include "battle/actions/AttackAction.h"
#include "battle/spells/Targets.h"
#include "battle/units/AttackDamage.h"
#include "battle/units/Member.h"

namespace Zentro::Glimmark::Spells {

Model::Ptr<Targets> ShadowPressureSpell::GetPreferredTargets() {
    Model::Ptr<Targets> targets = Spell::GetPreferredTargets();
    std::vector<Model::Ptr<Target>>& list = targets->TargetList();
    for (size_t i = 1; i < list.size(); ++i) list[i]->Priority(-1);
    return targets;
}

void ShadowPressureSpell::OnFixDamage(const Model::Ptr<AttackDamage>& damage) {
    const Model::Ptr<Targets>& targets = damage->Attack() ? damage->Attack()->Targets() : nullptr;
    const Model::Ptr<Target> entry = targets ? targets->GetTarget(damage->Target()) : nullptr;
    if (!entry || entry->Priority() >= 0) return;
    const float share = GetAdditionalValue("Sputter_Damage", 0.0f);
    damage->MagicDamage().Scale(damage->MagicDamage().Scale() * share);
    damage->PhysicsDamage().Scale(damage->PhysicsDamage().Scale() * share);
    LogHelper::Debug("{0} take {1} damage. Total:{2}", damage->Target()->ToString(), share, damage->TotalDamage());
}

}  // namespace Zentro::Glimmark::Spells
