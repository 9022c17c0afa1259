#pragma once
// Physical attack that grows in steps as the holder loses hit points: "ATK_Physical_Scale" more
// scale for every "DMG_HP_Scale" of its maximum lost, followed on every change of its hit points.
#include "battle/buffs/Buff.h"
#include "battle/units/ValueEx.h"

namespace Zentro::Glimmark::Buffs {

class MartyrBloodBuff : public Buff {
public:
    using Buff::Buff;

    float HpScale() const { return hpScale_; }
    float AttackScale() const { return attackScale_; }
    // The step bonus on the holder's physical scale now.
    float PreScale() const { return preScale_; }

protected:
    void OnAttach() override;
    void OnDetach() override;

private:
    void RefreshGainAttack();

    float hpScale_ = 0;
    float preScale_ = 0;
    float attackScale_ = 0;
    Member* holder_ = nullptr;
    ValueEx::ValueChangedEvent::Scoped hpValueChanged_;
};

}  // namespace Zentro::Glimmark::Buffs
