#pragma once
// The ways out of a battle that the battle's pop views offer, for their buttons to bind to: each
// asks the running battle scene, and does nothing without one.
#include "platform/engine/Component.h"

class BattleLeaveButtons : public Platform::Component {
    GLIM_COMPONENT(BattleLeaveButtons)

public:
    // Leave to the context's entry, after the result.
    void Exit();
    // Fight the same battle again, posting nothing more.
    void Restart();
    // Leave without posting a result.
    void Escape();
};
