#pragma once
// The holder's picks go to the caster while it is held.
#include "battle/buffs/Buff.h"

namespace Zentro::Glimmark::Buffs {

class TauntBuff : public Buff {
public:
    using Buff::Buff;

protected:
    void OnAttach() override;
    void OnDetach() override;

private:
    Member* holder_ = nullptr;
};

}  // namespace Zentro::Glimmark::Buffs
