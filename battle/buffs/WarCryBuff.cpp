/*
 * Applies its bonuses through one helper that adds signed amounts: attach passes them as they are,
 * detach passes the stored ones negated.
 */
#include "battle/buffs/WarCryBuff.h"

#include "battle/buffs/BuffInfo.h"
#include "battle/buffs/BuffKeys.h"
#include "battle/units/Member.h"

namespace Zentro::Glimmark::Buffs {

namespace {
void Add(Member& m, float criticalRate, float physicalAttack) {
    m.PhysicsAttack().CriticalRate(m.PhysicsAttack().CriticalRate() + criticalRate);
    m.MagicAttack().CriticalRate(m.MagicAttack().CriticalRate() + criticalRate);
    m.PhysicsAttack().Gain(m.PhysicsAttack().Gain() + physicalAttack);
}
}  // namespace

void WarCryBuff::OnAttach() {
    holder_ = Target();
    if (!holder_) return;
    criticalRate_ = BuffInfo()->BuffValue();
    physicalAttack_ = BuffInfo()->GetAddtionalValue(BUFF_VALUE1, 0);
    Add(*holder_, criticalRate_, physicalAttack_);
}

void WarCryBuff::OnDetach() {
    // holder_ is null when attach found no target and again after a detach, so the amounts are not
    // subtracted twice.
    if (!holder_) return;
    Add(*holder_, -criticalRate_, -physicalAttack_);
    holder_ = nullptr;
}

}  // namespace Zentro::Glimmark::Buffs
