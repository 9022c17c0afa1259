#pragma once
// A debug aid bound to test controls: timing log lines and the engine's time scale.
#include "platform/engine/Component.h"

class TimeTest : public Platform::Component {
    GLIM_COMPONENT(TimeTest)

public:
    void LogBegin();
    void LogEnd();
    void ChangeScale(float scale);

private:
    double beginTime_ = 0;
};
