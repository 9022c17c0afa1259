#pragma once
// Restores hit points ("Buff_Value") and defence points ("Buff_Value1") after each of the holder's
// turns.
#include "battle/buffs/Buff.h"

namespace Zentro::Glimmark::Buffs {

class LivingArmorBuff : public Buff {
public:
    using Buff::Buff;

protected:
    void OnTrigger(const Model::Ptr<TriggerBuffAction>& action) override;
};

}  // namespace Zentro::Glimmark::Buffs
