#pragma once
// An attack's effect: tells the core each impact and, once, the end of the attack.
#include "battle/AttackAnimationController.h"
#include "client/battle/effects/Effect.h"
#include "model/core/Reflection.h"

namespace Zentro::Glimmark {
class AttackAction;
class Member;
}

namespace Zentro::Glimmark::Effects {

class AttackEffect : public Effect {
public:
    explicit AttackEffect(Model::Ptr<AttackAnimationController> controller) : controller_(std::move(controller)) {}

    // By the actor's team side: a hero's attack goes to PlayToEnemy, an enemy's to PlayToAlly. An
    // attack without targets completes one frame later instead, without hits.
    void Play() override;
    virtual const Model::Ptr<AttackAnimationController>& Controller() const { return controller_; }
    virtual void Controller(Model::Ptr<AttackAnimationController> v) { controller_ = std::move(v); }
    // One impact, hit number 0, on every entry of the target list in list order.
    virtual void RaiseHitAll();
    virtual void RaiseCompleted();
    // An enemy's attack on the heroes: an EnemyEffect on the same controller.
    virtual void PlayToAlly();
    // A hero's attack on the enemies: nothing by default.
    virtual void PlayToEnemy() {}

    // Controller().Attack().
    const Model::Ptr<AttackAction>& Attack() const;

protected:
    // True when the attack has no target: then a routine completes the controller one frame on.
    bool CompleteIfNoTargets();
    // The first entry's member; null without one.
    Member* FirstTarget() const;
    // One impact with that hit number on the member; nothing for none.
    void RaiseHit(Member* member, int32_t hit);

private:
    Model::Ptr<AttackAnimationController> controller_;
};

}  // namespace Zentro::Glimmark::Effects
