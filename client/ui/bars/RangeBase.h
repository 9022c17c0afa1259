#pragma once
// A value and its maximum. The value never goes below 0 but may pass the maximum (the bars show
// the overflow as they like); every change redraws through OnProgressChanged.
#include "platform/engine/Component.h"

class RangeBase : public Platform::Component {
public:
    float Max() const { return max; }
    void Max(float value);
    float Progress() const { return progress; }
    void Progress(float value);

protected:
    float progress = 100;
    float max = 100;

    virtual void OnProgressChanged() {}
    void OnFirstFrame() override { OnProgressChanged(); }
};
