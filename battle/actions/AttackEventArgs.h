/*
 * Hands an attack to event handlers by shared pointer, so a handler that copies the pointer can
 * keep the action after the event.
 */
#pragma once
#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

class AttackAction;

// A member's attack is over (Member::AttackEnd).
class AttackEventArgs {
public:
    explicit AttackEventArgs(Model::Ptr<AttackAction> attack) : attack_(std::move(attack)) {}

    const Model::Ptr<AttackAction>& Attack() const { return attack_; }
    void Attack(Model::Ptr<AttackAction> v) { attack_ = std::move(v); }

private:
    Model::Ptr<AttackAction> attack_;
};

}  // namespace Zentro::Glimmark
