#pragma once
// The element's image pulses to Alpha and back for ever; paused while disabled.
#include "client/ui/animation/LoopingAnimation.h"

class FadeAnimation : public LoopingAnimation {
    GLIM_COMPONENT(FadeAnimation)

public:
    float Alpha = 0;
    float Duration = 3;

protected:
    void OnFirstFrame() override;

private:
    bool loggedMissing_ = false;
};
