#pragma once
// The caster regains "Buff_Value" of every damage the holder takes.
#include "battle/buffs/Buff.h"
#include "battle/units/Member.h"

namespace Zentro::Glimmark::Buffs {

class ImprisonmentBuff : public Buff {
public:
    using Buff::Buff;

protected:
    void OnAttach() override;
    void OnDetach() override;

private:
    void Target_AfterTakeDamage(const DamageEventArgs& e);

    Member* holder_ = nullptr;
    Member::DamageEvent::Scoped afterTakeDamage_;
};

}  // namespace Zentro::Glimmark::Buffs
