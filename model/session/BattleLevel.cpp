/*
 * Keeps the star-chest values of a level. regenStep stores the star count and derives the three
 * steps from the number of sub-levels; CheckStarState then reads only these stored values.
 */
#include "model/session/BattleLevel.h"

namespace Zentro::Glimmark::Model {

bool BattleLevel::isOpen() const { return true; }

void BattleLevel::SetPickStar(LevelStarType levelStar) {
    constexpr int32_t kPickup = static_cast<int32_t>(TreasureState::tsPickup);
    switch (levelStar) {
        case LevelStarType::lstStar1: stateStar1(kPickup); break;
        case LevelStarType::lstStar2: stateStar2(kPickup); break;
        case LevelStarType::lstStar3: stateStar3(kPickup); break;
        default: break;
    }
}

void BattleLevel::regenStep(const Links<SubLevel>& ltSubs, int32_t star) {
    const int32_t n = ltSubs ? static_cast<int32_t>(ltSubs->size()) : 0;
    starCurrent(star);
    // Without sub-levels n + 1, 3n / 2 + 2 and 3n would give 1, 2 and 0: all three chests reached
    // on a bar of length 0.
    starStep1(n > 0 ? n + 1 : 0);
    // Integer division rounds down: 5 sub-levels give 15 / 2 + 2 = 9.
    starStep2(n > 0 ? 3 * n / 2 + 2 : 0);
    starStep3(3 * n);
}

int32_t BattleLevel::CheckStarState() const {
    // Without this return, 0 >= 0 would report chest 3 on a level without chests.
    if (starStep3() <= 0) return 0;
    const int32_t current = starCurrent();
    if (current >= starStep3()) return 3;
    if (current >= starStep2()) return 2;
    if (current >= starStep1()) return 1;
    return 0;
}

}  // namespace Zentro::Glimmark::Model
