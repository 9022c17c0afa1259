#pragma once
// A stunned member only waits. The member counts stuns, so two overlapping ones end with the last.
#include "battle/buffs/Buff.h"

namespace Zentro::Glimmark::Buffs {

class StunBuff : public Buff {
public:
    using Buff::Buff;

protected:
    void OnAttach() override;
    void OnDetach() override;

    // The member stunned on attach, released on detach.
    Member* Holder() const { return holder_; }

private:
    Member* holder_ = nullptr;
};

}  // namespace Zentro::Glimmark::Buffs
