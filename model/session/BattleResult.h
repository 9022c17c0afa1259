#pragma once
// The result of a level battle, of a star-chest pickup or of one swept battle.
#include <cstdint>

#include "model/account/UserDetail.h"
#include "model/core/TypeOf.h"
#include "model/game/LevelRecords.h"
#include "model/session/BattleCard.h"
#include "model/session/BattleInfo.h"

namespace Zentro::Glimmark::Model {

class BattleResult : public ObjectBase {
// star is 0 to 3; finishTasks are the ids of the tasks the battle completed. UserData is the
// player's detail before the battle, from which the experience bar starts.
#define BattleResult_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(Ptr<BattleInfo>, info)                      \
    PROP(int32_t, star)                              \
    PROP(Ptr<List<Ptr<LevelReward>>>, rewards)       \
    PROP(int32_t, gotCoin)                           \
    PROP(int32_t, gotExp)                            \
    PROP(int32_t, gotCrystal)                        \
    PROP(Ptr<List<Ptr<BattleCard>>>, battleCards)    \
    PROP(Ptr<List<int32_t>>, finishTasks)            \
    PROP(Ptr<UserDetail>, UserData)                  \
    FIELD(bool, canRebattle)                         \
    FIELD(bool, canAddFriend)                        \
    FIELD(bool, canSweep)                            \
    FIELD(bool, canAutoBattle)
    GLIM_RECORD(BattleResult, ObjectBase, BattleResult_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
