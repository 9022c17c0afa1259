/*
 * Gives each trigger a damage whose only filled part is real damage, read from the buff's record
 * at that moment rather than stored at attach.
 */
#include "battle/buffs/DamageBuff.h"

#include "battle/actions/TriggerBuffAction.h"
#include "battle/buffs/BuffInfo.h"
#include "battle/units/BuffDamage.h"

namespace Zentro::Glimmark::Buffs {

void DamageBuff::OnTrigger(const Model::Ptr<TriggerBuffAction>& action) {
    auto damage = std::make_shared<BuffDamage>();
    damage->Action(action);
    damage->RealDamage().BaseValue(BuffInfo()->BuffValue());
    action->Damage(damage);
}

}  // namespace Zentro::Glimmark::Buffs
