/*
 * Listens to the holder's damage event while attached and heals the caster by a share of each
 * blow's total. OnAttach subscribes, the handler works out the share, and OnDetach ends the
 * subscription before it forgets the holder.
 */
#include "battle/buffs/ImprisonmentBuff.h"

#include "battle/LogHelper.h"
#include "battle/buffs/BuffHealing.h"
#include "battle/buffs/BuffInfo.h"
#include "battle/units/DamageEventArgs.h"

namespace Zentro::Glimmark::Buffs {

void ImprisonmentBuff::OnAttach() {
    holder_ = Target();
    if (!holder_) return;
    afterTakeDamage_ = Member::DamageEvent::Scoped(holder_->AfterTakeDamage,
                                                   [self = weak_from_this(), this](Member&, const DamageEventArgs& e) {
                                                       // The lock keeps the buff alive until the handler
                                                       // returns, and a buff already destroyed is skipped.
                                                       if (auto keep = self.lock()) Target_AfterTakeDamage(e);
                                                   });
}

void ImprisonmentBuff::OnDetach() {
    afterTakeDamage_.Reset();
    holder_ = nullptr;
}

void ImprisonmentBuff::Target_AfterTakeDamage(const DamageEventArgs& e) {
    if (!holder_ || !e.Damage()) return;
    // A total of 200 with a value of 0.3 heals 60. The negated comparison below also turns away
    // NaN.
    const float healing = e.Damage()->TotalDamage() * BuffInfo()->BuffValue();
    Member* caster = Speller();
    // A dead caster stays dead: healing it would bring it back to waiting.
    if (!(healing > 0.0f) || !caster || caster->IsDead()) return;
    HealMember(*caster, healing);
    LogHelper::Debug("ImprisonmentBuff: healing {0} for {1}", healing, caster->ToString());
}

}  // namespace Zentro::Glimmark::Buffs
