#pragma once
// The hit of one damage on one member: its number over the unit, and the completion 0.2 s after
// the number shows, whatever of the animation still runs.
#include <string>

#include "battle/AnimationController.h"
#include "client/battle/effects/Effect.h"
#include "model/core/Reflection.h"
#include "platform/engine/Vector.h"

namespace Zentro::Glimmark {
class AttackDamage;
}

namespace Zentro::Glimmark::Effects {

class BeatenEffect : public Effect {
public:
    static constexpr double CompleteAfter = 0.2;

    BeatenEffect(Model::Ptr<AttackDamage> damage, Model::Ptr<AnimationController> controller)
        : damage_(std::move(damage)), controller_(std::move(controller)) {}

    // By the target's team side: PlayAllyBeaten or PlayEnemyBeaten (both ShowDamage by default).
    void Play() override;
    virtual void PlayAllyBeaten();
    virtual void PlayEnemyBeaten();
    virtual void DoShowEnemyBeatenMask();
    virtual void DoHideEnemyBeatenMask();

    const Model::Ptr<AttackDamage>& Damage() const { return damage_; }
    const Model::Ptr<AnimationController>& Controller() const { return controller_; }

    // The number (or "MISS", "免疫") over the target's unit, and the completion 0.2 s later.
    // Every hit effect calls it exactly once.
    void ShowDamage();
    // The template at the target's place with the mask flickering and the enemy field shaking;
    // the number after `delayShowDamage` seconds.
    Platform::RoutineHandle PlayGenericBeatenAnimation(const std::string& animKey, Platform::Vec2 anchoredPosition,
                                                       float delayShowDamage);
    Platform::RoutineHandle DelayAndRaiseCompleted();

    // What ShowDamage shows for a damage: empty when nothing; `shake` whether the unit shakes.
    struct DamageDisplay {
        std::string text;
        bool healing = false;
        bool critical = false;
        bool shake = false;
    };
    static DamageDisplay DisplayOf(const AttackDamage& damage);

private:
    Platform::Routine GenericBeatenRoutine(Keep keep, std::string animKey, Platform::Vec2 anchoredPosition,
                                           float delay);
    Platform::Routine DelayRoutine(Keep keep);

    Model::Ptr<AttackDamage> damage_;
    Model::Ptr<AnimationController> controller_;
};

}  // namespace Zentro::Glimmark::Effects
