#pragma once
// Real damage of "Buff_Value" after each of the holder's turns, past every defence.
#include "battle/buffs/Buff.h"

namespace Zentro::Glimmark::Buffs {

class DamageBuff : public Buff {
public:
    using Buff::Buff;

protected:
    void OnTrigger(const Model::Ptr<TriggerBuffAction>& action) override;
};

}  // namespace Zentro::Glimmark::Buffs
