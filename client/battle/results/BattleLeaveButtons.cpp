#include "client/battle/results/BattleLeaveButtons.h"

#include "client/battle/scene/Battle.h"

void BattleLeaveButtons::Exit() {
    if (Battle* battle = Battle::Current()) battle->Exit();
}

void BattleLeaveButtons::Restart() {
    if (Battle* battle = Battle::Current()) battle->Restart();
}

void BattleLeaveButtons::Escape() {
    if (Battle* battle = Battle::Current()) battle->Escape();
}
