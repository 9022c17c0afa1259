#pragma once
// One entry of the player's arena history; also the request for the other player's profile.
#include <cstdint>
#include <string>

#include "model/account/UserCard.h"
#include "model/account/UserPvpInfo.h"
#include "model/core/ModelBase.h"
#include "model/core/TypeOf.h"

namespace Zentro::Glimmark::Model {

class PvpReplayInfo : public ModelBase {
// The battle* values describe the other player; token names the stored battle record.
#define PvpReplayInfo_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(bool, isUserWin)                             \
    PROP(bool, canRevenge)                            \
    PROP(bool, isUserAttack)                          \
    PROP(int32_t, battleId)                           \
    PROP(std::string, battleNick)                     \
    PROP(int32_t, battleHeader)                       \
    PROP(int32_t, battleLevel)                        \
    PROP(int64_t, beginTime)                          \
    PROP(std::string, replay)                         \
    PROP(int32_t, userBeginRank)                      \
    PROP(int32_t, userEndRank)                        \
    PROP(std::string, token)                          \
    PROP(Ptr<List<Ptr<UserCard>>>, battleCards)
    GLIM_RECORD(PvpReplayInfo, ModelBase, PvpReplayInfo_PROPERTIES)

public:
    // A new arena profile of the other player; its userCards holds the entry's battleCards in
    // order, and is empty (never null) when the entry has none.
    Ptr<UserPvpInfo> GetChallengerInfo() const;
};

}  // namespace Zentro::Glimmark::Model
