/*
 * Turns each trigger into one damage that heals both hit points and defence points, with the
 * amounts read from the record every time.
 */
#include "battle/buffs/LivingArmorBuff.h"

#include "battle/LogHelper.h"
#include "battle/actions/TriggerBuffAction.h"
#include "battle/buffs/BuffInfo.h"
#include "battle/buffs/BuffKeys.h"
#include "battle/units/BuffDamage.h"

namespace Zentro::Glimmark::Buffs {

void LivingArmorBuff::OnTrigger(const Model::Ptr<TriggerBuffAction>& action) {
    auto damage = std::make_shared<BuffDamage>();
    damage->Action(action);
    damage->HPHealing().BaseValue(BuffInfo()->BuffValue());
    // The fallback of 0 means that a record without this key restores no defence points.
    damage->DEFHealing().BaseValue(BuffInfo()->GetAddtionalValue(BUFF_VALUE1, 0));
    action->Damage(damage);
    LogHelper::Debug("LivingArmorBuff: HP: {0} DEF: {1}", damage->HPHealing().Value(), damage->DEFHealing().Value());
}

}  // namespace Zentro::Glimmark::Buffs
