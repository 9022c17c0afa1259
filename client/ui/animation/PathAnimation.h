#pragma once
// The element follows a curved path through its way points for ever, facing along it; it pauses
// while disabled and starts again from the beginning when enabled.
#include <vector>

#include "client/ui/animation/TweenAnimation.h"
#include "platform/tween/Tweens.h"

class PathAnimation : public TweenAnimation {
    GLIM_COMPONENT(PathAnimation)

public:
    std::vector<Platform::Vec3> WayPoints;
    float Duration = 2;
    Platform::PathType PathType = Platform::PathType::CatmullRom;

    Platform::Tween Play() override;

protected:
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override { tween_.Pause(); }

private:
    Platform::Tween tween_;
    bool started_ = false;
};
