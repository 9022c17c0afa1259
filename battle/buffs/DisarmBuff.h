#pragma once
// A disarmed member casts no physical spell. The member counts the effects, so overlapping ones
// end with the last.
#include "battle/buffs/Buff.h"

namespace Zentro::Glimmark::Buffs {

class DisarmBuff : public Buff {
public:
    using Buff::Buff;

protected:
    void OnAttach() override;
    void OnDetach() override;

private:
    Member* holder_ = nullptr;
};

}  // namespace Zentro::Glimmark::Buffs
