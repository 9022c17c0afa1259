#pragma once
// Endless turning about the local z axis, one full turn per Duration.
#include "client/ui/animation/TweenAnimation.h"
#include "platform/tween/Ease.h"

class RotationAnimation : public TweenAnimation {
    GLIM_COMPONENT(RotationAnimation)

public:
    enum class Clockwise { Clockwise = 0, AntiClockwise = 1 };

    float Duration = 1;
    Clockwise Direction = Clockwise::Clockwise;
    Platform::Ease Ease = Platform::Ease::Linear;

    Platform::Tween Play() override;

protected:
    void OnFirstFrame() override { Play(); }

private:
    Platform::Tween tween_;
};
