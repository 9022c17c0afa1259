#pragma once
// Raises the holder's physical attack while held and heals it after each of its turns; both
// amounts are fixed at attach.
#include "battle/buffs/Buff.h"

namespace Zentro::Glimmark::Buffs {

class DeathPactBuff : public Buff {
public:
    using Buff::Buff;

    float PhysicalAttack() const { return physicalAttack_; }
    float RoundHealing() const { return roundHealing_; }

protected:
    void OnAttach() override;
    void OnDetach() override;
    void OnTrigger(const Model::Ptr<TriggerBuffAction>& action) override;

private:
    float physicalAttack_ = 0;
    float roundHealing_ = 0;
    Member* holder_ = nullptr;
};

}  // namespace Zentro::Glimmark::Buffs
