/*
 * Adds a flat amount to the target's physical attack gain on attach and subtracts the stored
 * amount on detach; with no target, both leave everything as it was.
 */
#include "battle/buffs/SprintBuff.h"

#include "battle/buffs/BuffInfo.h"
#include "battle/units/Member.h"

namespace Zentro::Glimmark::Buffs {

void SprintBuff::OnAttach() {
    holder_ = Target();
    if (!holder_) return;
    physicalAttack_ = BuffInfo()->BuffValue();
    ValueEx& attack = holder_->PhysicsAttack();
    attack.Gain(attack.Gain() + physicalAttack_);
}

void SprintBuff::OnDetach() {
    if (!holder_) return;
    ValueEx& attack = holder_->PhysicsAttack();
    attack.Gain(attack.Gain() - physicalAttack_);
    holder_ = nullptr;
}

}  // namespace Zentro::Glimmark::Buffs
