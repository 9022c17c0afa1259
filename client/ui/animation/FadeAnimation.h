#pragma once
// The element's image pulses to Alpha and back for ever; paused while disabled.
#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

class FadeAnimation : public Platform::Component {
    GLIM_COMPONENT(FadeAnimation)

public:
    float Alpha = 0;
    float Duration = 3;

protected:
    void OnFirstFrame() override;
    void OnEnabled() override { tween_.Play(); }
    void OnDisabled() override { tween_.Pause(); }

private:
    Platform::Tween tween_;
    bool loggedMissing_ = false;
};
