#include "battle/buffs/MartyrBloodBuff.h"

#include "battle/LogHelper.h"
#include "battle/buffs/BuffInfo.h"
#include "battle/buffs/BuffKeys.h"
#include "battle/units/FloatCast.h"
#include "battle/units/Member.h"

namespace Zentro::Glimmark::Buffs {

void MartyrBloodBuff::OnAttach() {
    holder_ = Target();
    if (!holder_) return;
    // Both keys are required; a record without them gets no step bonus.
    hpScale_ = BuffInfo()->GetAddtionalValue(DMG_HP_SCALE, 0);
    attackScale_ = BuffInfo()->GetAddtionalValue(ATK_PHYSICAL_SCALE, 0);
    RefreshGainAttack();
    hpValueChanged_ =
        ValueEx::ValueChangedEvent::Scoped(holder_->HP().ValueChanged, [self = weak_from_this(), this](ValueEx&) {
            if (auto keep = self.lock()) RefreshGainAttack();
        });
}

void MartyrBloodBuff::OnDetach() {
    hpValueChanged_.Reset();
    if (!holder_) return;
    ValueEx& attack = holder_->PhysicsAttack();
    attack.Scale(attack.Scale() - preScale_);
    preScale_ = 0;
    holder_ = nullptr;
}

void MartyrBloodBuff::RefreshGainAttack() {
    if (!holder_) return;
    // No step size gives no steps, and a pool without a maximum reads the ratio 0: never a division
    // by 0.
    float scale = 0;
    if (hpScale_ != 0) {
        const float lost = 1.0f - holder_->HP().Ratio();
        scale = attackScale_ * static_cast<float>(TruncateToInt32(lost / hpScale_));
    }
    if (scale != preScale_) {
        ValueEx& attack = holder_->PhysicsAttack();
        attack.Scale(attack.Scale() - preScale_);
        attack.Scale(attack.Scale() + scale);
        preScale_ = scale;
    }
    LogHelper::Debug("MartyrBlood: Scale {0}", scale);
}

}  // namespace Zentro::Glimmark::Buffs
