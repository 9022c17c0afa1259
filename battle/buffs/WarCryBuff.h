#pragma once
// Raises both critical rates by "Buff_Value" and the physical attack by "Buff_Value1". Detach takes
// back the amounts attach added, not what the record holds by then, so a refresh never leaves a
// remainder on the member.
#include "battle/buffs/Buff.h"

namespace Zentro::Glimmark::Buffs {

class WarCryBuff : public Buff {
public:
    using Buff::Buff;

protected:
    void OnAttach() override;
    void OnDetach() override;

private:
    float criticalRate_ = 0;
    float physicalAttack_ = 0;
    Member* holder_ = nullptr;
};

}  // namespace Zentro::Glimmark::Buffs
