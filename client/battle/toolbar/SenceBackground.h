#pragma once
// A picture that shows the battle background of a scene id: when first activated, and each time
// the id changes.
#include <cstdint>

#include "platform/engine/Component.h"

class SenceBackground : public Platform::Component {
    GLIM_COMPONENT(SenceBackground)

public:
    int32_t SenceId() const { return senceId; }
    void SenceId(int32_t value);

    int32_t senceId = 0;

protected:
    void OnCreate() override { Refresh(); }

private:
    void Refresh();
};
