/*
 * Each function looks up the current battle afresh on every call and keeps no pointer to it
 * between calls.
 */
#include "client/battle/results/BattleLeaveButtons.h"

#include "client/battle/scene/Battle.h"

void BattleLeaveButtons::ExitBattle() {
    if (Battle* battle = Battle::Current()) battle->Exit();
}

void BattleLeaveButtons::RestartBattle() {
    if (Battle* battle = Battle::Current()) battle->Restart();
}

void BattleLeaveButtons::EscapeBattle() {
    if (Battle* battle = Battle::Current()) battle->Escape();
}
