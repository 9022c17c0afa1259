#pragma once
// A title that hides itself once its rectangle has a size and is lower than AutoHideHeight (a
// panel squeezed by a small screen); it stays hidden until something shows it again.
#include "platform/engine/Component.h"

class AutoHideTitle : public Platform::Component {
    GLIM_COMPONENT(AutoHideTitle)

public:
    float AutoHideHeight = 0;

protected:
    void OnFrame() override;
};
