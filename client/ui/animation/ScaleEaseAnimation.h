#pragma once
// Grows the element from nothing on Play; PlayOut shrinks it away.
#include "client/ui/animation/TweenAnimation.h"
#include "platform/tween/Ease.h"

class ScaleEaseAnimation : public TweenAnimation {
    GLIM_COMPONENT(ScaleEaseAnimation)

public:
    float Duration = 0.5f;
    Platform::Ease Ease = Platform::Ease::OutBack;

    Platform::Tween Play() override;
    Platform::Tween PlayOut(float duration);
};
