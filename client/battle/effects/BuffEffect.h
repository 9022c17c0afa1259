#pragma once
// A buff attached to, triggered on or detached from a member. The core calls it before it changes
// the member, so it reads the action, never the member's new state.
#include <string>
#include <vector>

#include "battle/AnimationController.h"
#include "client/battle/effects/Effect.h"
#include "model/core/Reflection.h"

namespace Zentro::Glimmark {
class BuffAction;
class Damage;
}  // namespace Zentro::Glimmark

namespace Zentro::Glimmark::Effects {

class BuffEffect : public Effect {
public:
    static constexpr double DefaultDelay = 0.01;

    BuffEffect(Model::Ptr<BuffAction> action, Model::Ptr<AnimationController> controller)
        : action_(std::move(action)), controller_(std::move(controller)) {}

    // By the action's type: attach, trigger, anything else detach.
    void Play() override;
    // Completes the controller at once.
    virtual void RaiseCompleted();
    virtual void DoAttachAnimation();
    virtual void DoTriggerAnimation();
    virtual void DoDetachAnimation();

    const Model::Ptr<BuffAction>& Action() const { return action_; }
    const Model::Ptr<AnimationController>& Controller() const { return controller_; }

    // A trigger's numbers over the target: damage, then HP, DEF and energy gains, each above 0.
    void ShowTriggerDamage();
    Platform::RoutineHandle DelayAndRaiseCompleted(double delay);

    struct Number {
        std::string text;
        bool healing = false;
    };
    static std::vector<Number> TriggerNumbers(const Damage& damage);

private:
    Platform::Routine DelayRoutine(Keep keep, double delay);

    Model::Ptr<BuffAction> action_;
    Model::Ptr<AnimationController> controller_;
};

}  // namespace Zentro::Glimmark::Effects
