#pragma once
// The element floats to To and back for ever; paused while disabled.
#include "client/ui/animation/LoopingAnimation.h"
#include "platform/engine/Vector.h"
#include "platform/tween/Ease.h"

class FloatAnimation : public LoopingAnimation {
    GLIM_COMPONENT(FloatAnimation)

public:
    Platform::Vec2 To{0, 0};
    float Duration = 2;
    Platform::LoopType LoopType = Platform::LoopType::Yoyo;
    Platform::Ease Ease = Platform::Ease::InOutQuad;

protected:
    void OnFirstFrame() override;
};
