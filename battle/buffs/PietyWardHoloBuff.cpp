/*
 * Routes blows on the holder, before they are taken, into the shield that the caster held when
 * this buff was attached. OnAttach finds the shield and then subscribes; OnDetach unsubscribes.
 */
#include "battle/buffs/PietyWardHoloBuff.h"

#include "battle/buffs/PietyWardBuff.h"
#include "battle/units/DamageEventArgs.h"

namespace Zentro::Glimmark::Buffs {

void PietyWardHoloBuff::OnAttach() {
    holder_ = Target();
    Member* caster = Speller();
    // A buff of this name but of another class casts to null, which leaves the source empty just
    // as a missing caster does.
    source_ = caster ? std::dynamic_pointer_cast<PietyWardBuff>(caster->GetBuff(PietyWardBuff::BuffName)) : nullptr;
    if (!holder_) return;
    beforeTakeDamage_ = Member::DamageEvent::Scoped(holder_->BeforeTakeDamage,
                                                    [self = weak_from_this(), this](Member&, const DamageEventArgs& e) {
                                                        // Holding this lock keeps the buff's members valid
                                                        // even if absorbing the blow leads to its removal.
                                                        auto keep = self.lock();
                                                        if (!keep || !holder_) return;
                                                        if (auto source = source_.lock())
                                                            source->AbosorbDamage(e.Damage());
                                                    });
}

void PietyWardHoloBuff::OnDetach() {
    beforeTakeDamage_.Reset();
    holder_ = nullptr;
}

}  // namespace Zentro::Glimmark::Buffs
