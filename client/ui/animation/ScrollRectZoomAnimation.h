#pragma once
// A scroll view's content first shown whole (scaled to fit the view's height), then zoomed back
// to its size.
#include "platform/engine/Component.h"

class ScrollRectZoomAnimation : public Platform::Component {
    GLIM_COMPONENT(ScrollRectZoomAnimation)

public:
    float Delay = 0;
    float Duration = 1;

protected:
    void OnFirstFrame() override;

private:
    bool loggedMissing_ = false;
};
