#pragma once
#include <cstdint>

#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

class AttackAction;
class Member;

// One impact of an attack on one target; `Hit` counts the impacts of the attack from 0.
class AnimationHitEventArgs {
public:
    AnimationHitEventArgs(Model::Ptr<AttackAction> attack, Model::Ptr<Member> target, int32_t hit)
        : attack_(std::move(attack)), target_(std::move(target)), hit_(hit) {}

    const Model::Ptr<AttackAction>& Attack() const { return attack_; }
    void Attack(Model::Ptr<AttackAction> v) { attack_ = std::move(v); }
    const Model::Ptr<Member>& Target() const { return target_; }
    void Target(Model::Ptr<Member> v) { target_ = std::move(v); }
    int32_t Hit() const { return hit_; }
    void Hit(int32_t v) { hit_ = v; }

private:
    Model::Ptr<AttackAction> attack_;
    Model::Ptr<Member> target_;
    int32_t hit_;
};

}  // namespace Zentro::Glimmark
