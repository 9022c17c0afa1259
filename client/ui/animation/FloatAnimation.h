#pragma once
// The element floats to To and back for ever; paused while disabled.
#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

class FloatAnimation : public Platform::Component {
    GLIM_COMPONENT(FloatAnimation)

public:
    Platform::Vec2 To{0, 0};
    float Duration = 2;
    Platform::LoopType LoopType = Platform::LoopType::Yoyo;
    Platform::Ease Ease = Platform::Ease::InOutQuad;

protected:
    void OnFirstFrame() override;
    void OnEnabled() override { tween_.Play(); }
    void OnDisabled() override { tween_.Pause(); }

private:
    Platform::Tween tween_;
};
