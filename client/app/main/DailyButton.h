#pragma once
// The daily-quest button of the slide-out menu: a tap opens "DailyQuest".
#include "platform/engine/Component.h"

class DailyButton : public Platform::Component {
    GLIM_COMPONENT(DailyButton)

public:
    // Bound to the button's click in the scene.
    void Open();
};
