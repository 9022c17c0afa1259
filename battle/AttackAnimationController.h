#pragma once
// An attack's animation: reports each impact through Hit before it completes.
#include "battle/AnimationController.h"
#include "battle/AnimationHitEventArgs.h"

namespace Zentro::Glimmark {

class AttackAnimationController : public AnimationController {
public:
    using HitEvent = Model::Event<const AttackAnimationController&, const AnimationHitEventArgs&>;

    explicit AttackAnimationController(Model::Ptr<AttackAction> attack) : attack_(std::move(attack)) {}

    HitEvent Hit;

    const Model::Ptr<AttackAction>& Attack() const { return attack_; }
    void Attack(Model::Ptr<AttackAction> v) { attack_ = std::move(v); }

    // Called by the view at each impact.
    void RaiseHit(Model::Ptr<Member> target, int32_t hit) {
        if (Hit.HasSubscribers()) Hit.Raise(*this, AnimationHitEventArgs(attack_, std::move(target), hit));
    }

private:
    Model::Ptr<AttackAction> attack_;
};

}  // namespace Zentro::Glimmark
