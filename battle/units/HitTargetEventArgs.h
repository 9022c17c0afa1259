#pragma once
#include "battle/units/AttackDamage.h"
#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

// A hit of a member's attack that did not miss.
class HitTargetEventArgs {
public:
    explicit HitTargetEventArgs(Model::Ptr<AttackDamage> damage) : damage_(std::move(damage)) {}
    const Model::Ptr<AttackDamage>& Damage() const { return damage_; }

private:
    Model::Ptr<AttackDamage> damage_;
};

}  // namespace Zentro::Glimmark
