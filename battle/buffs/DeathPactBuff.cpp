/*
 * Adds to the holder's physical attack gain in OnAttach and takes the same stored amount off in
 * OnDetach, while each trigger hands its action a damage that carries only healing.
 */
#include "battle/buffs/DeathPactBuff.h"

#include "battle/LogHelper.h"
#include "battle/actions/TriggerBuffAction.h"
#include "battle/buffs/BuffInfo.h"
#include "battle/buffs/BuffKeys.h"
#include "battle/units/BuffDamage.h"
#include "battle/units/Member.h"

namespace Zentro::Glimmark::Buffs {

void DeathPactBuff::OnAttach() {
    holder_ = Target();
    if (!holder_) return;
    physicalAttack_ = BuffInfo()->BuffValue();
    roundHealing_ = BuffInfo()->GetAddtionalValue(BUFF_VALUE1, 0);
    ValueEx& attack = holder_->PhysicsAttack();
    attack.Gain(attack.Gain() + physicalAttack_);
}

void DeathPactBuff::OnDetach() {
    if (!holder_) return;
    ValueEx& attack = holder_->PhysicsAttack();
    // Subtracting the stored amount, instead of resetting the gain, keeps what other effects
    // added: with a value of 30, a gain of 20 becomes 50 and then returns to 20.
    attack.Gain(attack.Gain() - physicalAttack_);
    holder_ = nullptr;
}

void DeathPactBuff::OnTrigger(const Model::Ptr<TriggerBuffAction>& action) {
    auto damage = std::make_shared<BuffDamage>();
    damage->Action(action);
    damage->HPHealing().BaseValue(roundHealing_);
    action->Damage(damage);
    LogHelper::Debug("DeathPactBuff: Healing {0}", damage->HPHealing().Value());
}

}  // namespace Zentro::Glimmark::Buffs
