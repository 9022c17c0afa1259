#pragma once
// Gives the top banner its head group back, one frame after the view it sits on becomes active.
#include "platform/engine/Component.h"

class TopBannerHead : public Platform::Component {
    GLIM_COMPONENT(TopBannerHead)

protected:
    void OnEnabled() override;

private:
    Platform::Routine ShowHeadNextFrame();
};
