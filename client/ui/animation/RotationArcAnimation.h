/*
 * Starts a single local rotation tween on the first frame, lasting Duration and shaped by Ease;
 * the handle is not kept, so nothing here stops or replays it.
 */
#pragma once
// Turns the element once to To.
#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

class RotationArcAnimation : public Platform::Component {
    GLIM_COMPONENT(RotationArcAnimation)

public:
    Platform::Vec3 To{0, 0, 0};
    float Duration = 2;
    Platform::Ease Ease = Platform::Ease::OutQuad;
    Platform::RotateMode Mode = Platform::RotateMode::Shortest;

protected:
    void OnFirstFrame() override { Platform::Tweens::LocalRotate(GetNode(), To, Duration, Mode).SetEase(Ease); }
};
