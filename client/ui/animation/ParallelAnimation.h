#pragma once
// The entrance or exit of each direct child, staggered: child i (counted among all children)
// starts after i x EachDelay.
#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

class ParallelAnimation : public Platform::Component {
    GLIM_COMPONENT(ParallelAnimation)

public:
    bool PlayOnStart = false;
    float EachDelay = 0.1f;

    // The tween of the last child started.
    Platform::Tween PlayIn();
    Platform::Tween PlayOut();

protected:
    void OnFirstFrame() override;

private:
    Platform::Tween PlayAll(bool in);
    Platform::Routine PlayInNextFrame();
};
