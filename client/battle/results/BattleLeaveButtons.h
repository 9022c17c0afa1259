#pragma once
// The ways out of a battle that the battle's pop views offer: each asks the running battle scene,
// and does nothing without one. The views' own Exit and Replay call the static forms; the
// component lets a template's buttons bind to them directly.
#include "platform/engine/Component.h"

class BattleLeaveButtons : public Platform::Component {
    GLIM_COMPONENT(BattleLeaveButtons)

public:
    // Leave to the context's entry, after the result.
    static void ExitBattle();
    // Fight the same battle again, posting nothing more.
    static void RestartBattle();
    // Leave without posting a result.
    static void EscapeBattle();

    void Exit() { ExitBattle(); }
    void Restart() { RestartBattle(); }
    void Escape() { EscapeBattle(); }
};
