#pragma once
// The one live instance of a bridge that lives for the whole process on a node kept across scene
// loads: one made while another lives destroys its own node.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class ProcessInstance {
public:
    // From the component's OnCreate: true when it became the instance (its node is kept now).
    bool Claim(Platform::Component& self);
    void Release(const Platform::Component& self);
    Platform::Component* Get() const { return live_.Get(); }

private:
    Platform::Ref<Platform::Component> live_;
};
