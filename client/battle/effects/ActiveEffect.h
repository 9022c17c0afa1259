#pragma once
// Spells cast with a rune under the caster and a launch glow: the shared steps every active spell
// effect is built from (background fades, rune, launch, bullets dropping on the targets).
#include <string>
#include <vector>

#include "client/battle/effects/AttackEffect.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

class TweenAnimation;

namespace Zentro::Glimmark::Effects {

class ActiveEffect : public AttackEffect {
public:
    using AttackEffect::AttackEffect;

    static constexpr float DarkSeconds = 0.3f;
    static constexpr float LightSeconds = 0.5f;
    static constexpr double RuneScaleSeconds = 0.3;
    static constexpr double RuneHoldSeconds = 0.5;
    static constexpr double LaunchHoldSeconds = 0.5;
    static constexpr float LaunchRise = 1.8f;
    static constexpr float BulletHeight = 620;
    static constexpr double BulletSeconds = 0.3;
    static constexpr double EnemyHideRuneAfter = 0.375;

    // Also hides the rune.
    void RaiseCompleted() override;
    // An enemy casts a spell whose class has no enemy version: launch, then an EnemyEffect.
    void PlayToAlly() override;
    virtual void DoDarkBackground();
    virtual void DoLightBackground();
    // About 1.0 s: the rune, then the launch glow over the caster.
    virtual Platform::RoutineHandle DoLaunchAnimation();
    virtual Platform::RoutineHandle DoRuneAnimation();
    // One bullet per target entry; the handle waits for the last bullet started.
    virtual Platform::RoutineHandle DoBulletDrop();

    // Used by most spell classes for an enemy caster: launch, the template over the whole layer,
    // then every hit and the completion when its animation ends.
    Platform::RoutineHandle PlayGenericEnemyAttack(const std::string& animationKey);
    // An enemy cast struck in turns: for each strike the whole field shaken, a quick flash of
    // `flashKey` over the layer and the strike's hits raised, `interval` seconds apart; once the
    // last flash has ended, the completion, the damage layer hidden and the background lit. The
    // flashes go back to the pool.
    struct Strike {
        std::vector<Member*> members;
        int32_t hit = 0;
    };
    static constexpr double StrikeSeconds = 0.3;
    Platform::RoutineHandle PlayFlashPerStrike(std::string flashKey, std::vector<Strike> strikes,
                                               double interval = StrikeSeconds);
    void AnimateHideRune();

protected:
    Platform::Ref<TweenAnimation> runeAnimation;

private:
    Platform::Routine RuneRoutine(Keep keep);
    Platform::Routine LaunchRoutine(Keep keep);
    Platform::Routine BulletRoutine(Keep keep);
    Platform::Routine EnemyRoutine(Keep keep);
    Platform::Routine GenericEnemyRoutine(Keep keep, std::string animationKey);
    Platform::Routine FlashPerStrikeRoutine(Keep keep, std::string flashKey, std::vector<Strike> strikes,
                                            double interval);
};

}  // namespace Zentro::Glimmark::Effects
