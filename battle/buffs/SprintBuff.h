#pragma once
// Raises the holder's physical attack by "Buff_Value". Detach takes back the amount attach added,
// not what the record holds by then, so a refresh never leaves a remainder on the member.
#include "battle/buffs/Buff.h"

namespace Zentro::Glimmark::Buffs {

class SprintBuff : public Buff {
public:
    using Buff::Buff;

protected:
    void OnAttach() override;
    void OnDetach() override;

private:
    float physicalAttack_ = 0;
    Member* holder_ = nullptr;
};

}  // namespace Zentro::Glimmark::Buffs
