#pragma once
// From a scale to the element's own, briefly: a bump when something changes.
#include "client/ui/animation/TweenAnimation.h"

class ScaleAnimation : public TweenAnimation {
    GLIM_COMPONENT(ScaleAnimation)

public:
    Platform::Vec3 From{1, 1, 1};
    float Duration = 0.1f;

    Platform::Tween Play() override;

private:
    Platform::Tween tween_;
};
