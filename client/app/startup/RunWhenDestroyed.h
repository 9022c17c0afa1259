#pragma once
// Runs an action when its node goes, however it goes: a pop view destroyed without closing raises
// no Closed event, and a node kept across scene loads goes only with its engine.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Node.h"

class RunWhenDestroyed : public Platform::Component {
    GLIM_COMPONENT(RunWhenDestroyed)

public:
    std::function<void()> action;

    static void Add(Platform::Node& node, std::function<void()> action);

protected:
    void OnDestroyed() override;
};
