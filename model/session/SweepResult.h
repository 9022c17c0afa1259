#pragma once
// The result of sweeping a level: one battle result per swept battle and the sweep's extras.
#include <cstdint>

#include "model/account/UserDetail.h"
#include "model/core/TypeOf.h"
#include "model/game/LevelRecords.h"
#include "model/session/BattleResult.h"

namespace Zentro::Glimmark::Model {

class SweepResult : public ObjectBase {
// UserData is the player's detail from which the sweep view's experience bars start;
// extraRewards are shown apart from the battles' rewards.
#define SweepResult_PROPERTIES(PROP, FIELD, GETTER)   \
    PROP(int32_t, totalCoin)                          \
    PROP(int32_t, totalCrystal)                       \
    PROP(int32_t, totalExp)                           \
    PROP(Ptr<List<Ptr<BattleResult>>>, battleResults) \
    PROP(Ptr<UserDetail>, UserData)                   \
    PROP(Ptr<List<Ptr<LevelReward>>>, extraRewards)   \
    PROP(Ptr<List<int32_t>>, finishTasks)
    GLIM_RECORD(SweepResult, ObjectBase, SweepResult_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
