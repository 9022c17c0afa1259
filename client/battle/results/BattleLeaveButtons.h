#pragma once
// The ways out of a battle that the battle's pop views offer, for their Exit and Replay: each asks
// the running battle scene, and does nothing without one.
class BattleLeaveButtons {
public:
    // Leave to the context's entry, after the result.
    static void ExitBattle();
    // Fight the same battle again, posting nothing more.
    static void RestartBattle();
    // Leave without posting a result.
    static void EscapeBattle();
};
