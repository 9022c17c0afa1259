/*
 * Passes each blow about to reach the holder to the shield found on the caster, so that the shield
 * can absorb from it. The shield is referenced weakly: this buff does not prolong its life, and
 * once it is gone the handler does nothing.
 */
#include "battle/buffs/LightEchoHoloBuff.h"

#include "battle/buffs/LightEchoBuff.h"
#include "battle/units/DamageEventArgs.h"

namespace Zentro::Glimmark::Buffs {

void LightEchoHoloBuff::OnAttach() {
    holder_ = Target();
    Member* caster = Speller();
    // The lookup runs only at attach, so the shield must be on the caster first; one added later
    // stays unused until OnAttach runs again.
    source_ = caster ? std::dynamic_pointer_cast<LightEchoBuff>(caster->GetBuff(LightEchoBuff::BuffName)) : nullptr;
    if (!holder_) return;
    beforeTakeDamage_ = Member::DamageEvent::Scoped(holder_->BeforeTakeDamage,
                                                    [self = weak_from_this(), this](Member&, const DamageEventArgs& e) {
                                                        auto keep = self.lock();
                                                        if (!keep || !holder_) return;
                                                        if (auto source = source_.lock())
                                                            source->AbosorbDamage(e.Damage());
                                                    });
}

void LightEchoHoloBuff::OnDetach() {
    beforeTakeDamage_.Reset();
    holder_ = nullptr;
}

}  // namespace Zentro::Glimmark::Buffs
