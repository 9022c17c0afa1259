#include "battle/buffs/SleepBuff.h"

#include "battle/LogHelper.h"
#include "battle/units/DamageEventArgs.h"

namespace Zentro::Glimmark::Buffs {

void SleepBuff::OnAttach() {
    StunBuff::OnAttach();
    if (!Holder()) return;
    // The clear removes the buff from its member inside this very handler: hold it for the call.
    afterTakeDamage_ = Member::DamageEvent::Scoped(Holder()->AfterTakeDamage,
                                                   [self = weak_from_this(), this](Member&, const DamageEventArgs&) {
                                                       if (auto keep = self.lock()) Target_AfterTakeDamage();
                                                   });
}

void SleepBuff::OnDetach() {
    afterTakeDamage_.Reset();
    StunBuff::OnDetach();
}

void SleepBuff::Target_AfterTakeDamage() {
    // A raise already under way still reaches a handler dropped by an earlier one.
    if (!Holder()) return;
    Clear();
    LogHelper::Debug("SleepBuff: beaten and clear.");
}

}  // namespace Zentro::Glimmark::Buffs
