#pragma once
#include "battle/units/Damage.h"
#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

// A damage about to be applied or just applied to a member.
class DamageEventArgs {
public:
    explicit DamageEventArgs(Model::Ptr<Glimmark::Damage> damage) : damage_(std::move(damage)) {}
    const Model::Ptr<Glimmark::Damage>& Damage() const { return damage_; }

private:
    Model::Ptr<Glimmark::Damage> damage_;
};

}  // namespace Zentro::Glimmark
