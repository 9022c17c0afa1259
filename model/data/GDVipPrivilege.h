/*
 * Holds the limits of one VIP level as columns and answers, for a given action, how often it may
 * be bought. GetMaxCount picks among the buy and reset columns, so a new purchase with its own
 * limit needs both a column in the list and a case in that switch. Columns such as sweepCount and
 * maxTownTask are not reached through GetMaxCount and are read directly.
 */
#pragma once
// One row per VIP level, filed by its level.
#include <cstdint>
#include <string>

#include "model/data/Enumerations.h"
#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDVipPrivilege : public GameDataBase {
#define GDVipPrivilege_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(std::string, vipDesc)                         \
    PROP(std::string, reachDesc)                       \
    PROP(int32_t, vip)                                 \
    PROP(int32_t, reachCrystal)                        \
    PROP(int32_t, sweepCount)                          \
    PROP(int32_t, buyEnergy)                           \
    PROP(int32_t, buyCoin)                             \
    PROP(int32_t, buySkill)                            \
    PROP(int32_t, resetLevel)                          \
    PROP(int32_t, buyPvp)                              \
    PROP(int32_t, resetPvp)                            \
    PROP(int32_t, buyBread)                            \
    PROP(int32_t, buyShop)                             \
    PROP(int32_t, buyGnomeShop)                        \
    PROP(int32_t, buyPvpShop)                          \
    PROP(int32_t, buyExpeditionShop)                   \
    PROP(int32_t, maxTownTask)                         \
    PROP(int32_t, autoBattleType)                      \
    PROP(int32_t, buyVacantShop)
    GLIM_RECORD(GDVipPrivilege, GameDataBase, GDVipPrivilege_PROPERTIES)

public:
    // The key is the level and not the tid: a row with vip 3 has the key 3 whatever its tid, and
    // two rows with the same vip would have the same key.
    int32_t GetDictonaryKey() const override { return vip(); }
    // How many times the action may be bought at this level; 0 for an action that is no purchase.
    int32_t GetMaxCount(ActionType at) const;
};

}  // namespace Zentro::Glimmark::Model
