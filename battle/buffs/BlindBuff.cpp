/*
 * Adds a change to the holder's physical hit rate on attach and takes the same amount back on
 * detach. With the default, 0.9 becomes 0.5 and then 0.9 again; keeping the amount and holder
 * makes this exact even if the record changes meanwhile.
 */
#include "battle/buffs/BlindBuff.h"

#include "battle/buffs/BuffInfo.h"
#include "battle/units/Member.h"

namespace Zentro::Glimmark::Buffs {

void BlindBuff::OnAttach() {
    holder_ = Target();
    if (!holder_) return;
    hitRate_ = BuffInfo()->GetAddtionalValue(BuffInfo::BUFF_VALUE, DefaultHitRate);
    AttackValue& attack = holder_->PhysicsAttack();
    attack.HitRate(attack.HitRate() + hitRate_);
}

void BlindBuff::OnDetach() {
    if (!holder_) return;
    AttackValue& attack = holder_->PhysicsAttack();
    attack.HitRate(attack.HitRate() - hitRate_);
    holder_ = nullptr;
}

}  // namespace Zentro::Glimmark::Buffs
