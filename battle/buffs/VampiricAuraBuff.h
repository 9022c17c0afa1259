#pragma once
// The holder regains "HL_HP_Percent" of what its damage spells deal.
#include "battle/buffs/Buff.h"
#include "battle/units/Member.h"

namespace Zentro::Glimmark::Buffs {

class VampiricAuraBuff : public Buff {
public:
    using Buff::Buff;

protected:
    void OnAttach() override;
    void OnDetach() override;

private:
    void Target_HitTarget(const HitTargetEventArgs& e);

    Member* holder_ = nullptr;
    Member::HitTargetEvent::Scoped hitTarget_;
};

}  // namespace Zentro::Glimmark::Buffs
