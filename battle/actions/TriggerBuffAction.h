#pragma once
#include "battle/actions/BuffAction.h"

namespace Zentro::Glimmark {

class BuffDamage;

// A buff's turn-end trigger; Damage, when set, is applied to the target.
class TriggerBuffAction : public BuffAction {
public:
    TriggerBuffAction() : BuffAction(ActionType::TriggerBuff) {}

    const Model::Ptr<BuffDamage>& Damage() const { return damage_; }
    void Damage(Model::Ptr<BuffDamage> v) { damage_ = std::move(v); }

private:
    Model::Ptr<BuffDamage> damage_;
};

}  // namespace Zentro::Glimmark
