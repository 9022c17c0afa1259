#pragma once
// Blinking for ever: the closed-eyes overlay shows for CloseInterval every Interval seconds.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Node.h"

class EyeAnimation : public Platform::Component {
    GLIM_COMPONENT(EyeAnimation)

public:
    Platform::Ref<Platform::Node> Eye;
    float Interval = 5;
    float CloseInterval = 0.3f;

    void RemapRefs(const Platform::CloneMap& m) override { m.Remap(Eye); }

protected:
    void OnFirstFrame() override;

private:
    Platform::Routine Blink();
    bool loggedMissing_ = false;
};
