#pragma once
// One aim marker of a hero's default attack: two brackets closing in over an enemy, moved on to
// the next target between hits. Its offsets come from the views' own random source, so the
// battle's draws never depend on what is shown.
#include <string>

#include "client/battle/effects/Effect.h"
#include "model/core/Reflection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"
#include "platform/tween/Tween.h"

class BattleUnit;

namespace Platform {
class Resources;
}

namespace Zentro::Glimmark::Effects {

class AimEffect : public Effect {
public:
    static constexpr const char* TemplateName = "AimEffect";
    static constexpr const char* Sound = "SD_ATTACK_FOCUS";
    static constexpr const char* NoAnimationWarning = "AimAnimation is null.";
    // Where the brackets open from, in the marker's anchored units.
    static constexpr float BracketOpen = 85;
    static constexpr double CloseSeconds = 0.5;
    static constexpr double ReaimSeconds = 0.35;
    static constexpr double ShakeSeconds = 0.12;
    static constexpr float ShakeScale = 1.2f;
    static constexpr float ShakeRise = 0.1f;

    explicit AimEffect(BattleUnit* target);

    // Takes the marker over the target with a new offset, the brackets closing in, and its sound.
    void Play() override;
    // To the target with a new offset.
    void Reaim(BattleUnit* target);
    // Moves the marker to the target's place plus the offset; without a picture only warns.
    void Reaim(BattleUnit* target, Platform::Vec2 offset);
    // A pulse in place (0.24 s).
    void Shake();
    // A closed marker for the same target at this one's place, with its offset.
    Model::Ptr<AimEffect> Clone() const;
    // Hands the picture back to the pool.
    void Destroy();

    BattleUnit* Target() const;
    void Target(BattleUnit* target);
    // The marker's last movement (or shake); empty when it has no picture.
    Platform::Tween Tween() const { return tween_; }
    // From the target's world position, in world units.
    Platform::Vec2 Offset() const { return offset_; }
    void Offset(Platform::Vec2 offset) { offset_ = offset; }
    // The template instance; null without one.
    TweenAnimation* Animation() const;

    // ((r1 - 20) / 100, (r2 - 20) / 100) with r drawn 0..39 from the views' source.
    static Platform::Vec2 RandomOffset();
    // The marker template: a root without a picture and the two bracket images under it.
    static void RegisterTemplate(Platform::Resources& resources);

private:
    Platform::Ref<TweenAnimation> aimAnimation;
    Platform::Ref<BattleUnit> target_;
    Platform::Tween tween_;
    Platform::Vec2 offset_{};
};

}  // namespace Zentro::Glimmark::Effects
