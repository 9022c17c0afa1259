#pragma once
// A background that settles in: from 1.2 times its size to its size, once, a frame after start.
#include "platform/engine/Component.h"

class BackgroundScaleAnimation : public Platform::Component {
    GLIM_COMPONENT(BackgroundScaleAnimation)

protected:
    void OnFirstFrame() override;

private:
    Platform::Routine Settle();
};
