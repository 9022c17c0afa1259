#pragma once
// A stun that the first blow or healing ends.
#include "battle/buffs/StunBuff.h"
#include "battle/units/Member.h"

namespace Zentro::Glimmark::Buffs {

class SleepBuff : public StunBuff {
public:
    using StunBuff::StunBuff;

protected:
    void OnAttach() override;
    void OnDetach() override;

private:
    void Target_AfterTakeDamage();

    Member::DamageEvent::Scoped afterTakeDamage_;
};

}  // namespace Zentro::Glimmark::Buffs
