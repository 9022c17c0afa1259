#pragma once
// The arena's state for the player.
#include <cstdint>

#include "model/account/UserPvpInfo.h"
#include "model/core/Record.h"
#include "model/core/TypeOf.h"

namespace Zentro::Glimmark::Model {

class PvpResult : public ObjectBase {
// lastTime (server ms) starts the arena cool-down, 0 for none; owerPvp is the player's own
// profile, PvpTrain the training opponent, battleUsers the opponents to choose from.
#define PvpResult_PROPERTIES(PROP, FIELD, GETTER) \
    FIELD(int32_t, totalCount)                    \
    FIELD(int32_t, lastCount)                     \
    FIELD(int64_t, lastTime)                      \
    FIELD(bool, isFinishPvpTrain)                 \
    FIELD(bool, hasReplays)                       \
    FIELD(int32_t, pvpStoryId)                    \
    FIELD(bool, canBattle)                        \
    PROP(Ptr<UserPvpInfo>, owerPvp)               \
    PROP(Ptr<UserPvpInfo>, PvpTrain)              \
    PROP(Ptr<List<Ptr<UserPvpInfo>>>, battleUsers)
    GLIM_RECORD(PvpResult, ObjectBase, PvpResult_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
