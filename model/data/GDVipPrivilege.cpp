/*
 * Maps a kind of purchase to the column of this VIP row that limits it, through one switch that
 * changes no state.
 */
#include "model/data/GDVipPrivilege.h"

#include <limits>

namespace Zentro::Glimmark::Model {

int32_t GDVipPrivilege::GetMaxCount(ActionType at) const {
    switch (at) {
        case ActionType::atBuyEnergy: return buyEnergy();
        case ActionType::atBuySkill: return buySkill();
        case ActionType::atBuyResetLvl: return resetLevel();
        case ActionType::atBuyCoin: return buyCoin();
        case ActionType::atBuyShop: return buyShop();
        case ActionType::atBuyGnomeShop: return buyGnomeShop();
        case ActionType::atBuyPvpShop: return buyPvpShop();
        case ActionType::atBuyExpeditionShop: return buyExpeditionShop();
        // Nickname resets have no column; the largest int32_t, 2147483647, stands for no limit, so
        // adding to the result would overflow.
        case ActionType::atResetNickName: return std::numeric_limits<int32_t>::max();
        case ActionType::atBuyPvpBattle: return buyPvp();
        case ActionType::atBuyBread: return buyBread();
        case ActionType::atResetPvpTime: return resetPvp();
        case ActionType::atBuyVacantShop: return buyVacantShop();
        // An ActionType without a case above also ends here, so a new purchase stays barred until
        // it gets one.
        default: return 0;
    }
}

}  // namespace Zentro::Glimmark::Model
