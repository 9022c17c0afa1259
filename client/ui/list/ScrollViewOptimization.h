#pragma once
// Switches a scroll view to a cheap fixed mode while its content fits: no elastic movement, no
// clipping, scrolled to the top left; back when it no longer fits.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ScrollRect.h"

class ScrollViewOptimization : public Platform::Component {
    GLIM_COMPONENT(ScrollViewOptimization)

public:
    bool IsOptimize = false;
    Platform::Ref<Platform::ScrollRect> scrollRect;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};
