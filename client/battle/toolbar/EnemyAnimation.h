#pragma once
// The flash of an enemy attack, the effect templates "E001" to "E012": a fade in and out of the
// picture, slow (1.0 s) or quick (0.6 s).
#include <memory>
#include <string>

#include "client/ui/animation/TweenAnimation.h"
#include "platform/media/AudioClip.h"
#include "platform/media/Resources.h"
#include "platform/ui/CanvasGroup.h"

class EnemyAnimation : public TweenAnimation {
    GLIM_COMPONENT(EnemyAnimation)

public:
    // "E001" to "E012".
    static void RegisterTemplates(Platform::Resources& resources);
    static std::string TemplateName(int index);

    EnemyAnimation() = default;
    EnemyAnimation(const EnemyAnimation& o) : TweenAnimation(o), Sound(o.Sound) {}

    std::shared_ptr<Platform::AudioClip> Sound;

    Platform::Tween Play() override;
    Platform::Tween QuickPlay();

private:
    Platform::Tween Flash(double in, double hold);
    Platform::CanvasGroup& Group();

    Platform::Tween tween;
};
