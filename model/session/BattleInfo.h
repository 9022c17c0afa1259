#pragma once
// The request record of every level operation; for one battle it travels from the begin request
// to the end report.
#include <cstdint>

#include "model/account/UserCard.h"
#include "model/core/TypeOf.h"
#include "model/session/LevelSession.h"

namespace Zentro::Glimmark::Model {

class BattleInfo : public LevelSession {
// isWin is 1 when the player's side won; hpRate the team's HP left over its maximum; levelStar the
// chest to pick up (a LevelStarType). clientBeginTime, clientEndTime (client clock, ms) and
// clientOffsetTime (the battle's length, ms) are the entries of LevelSession. serverTime is the
// time of the time reply before the begin or the end request.
#define BattleInfo_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, isWin)                           \
    PROP(int32_t, sweepCount)                      \
    PROP(float, hpRate)                            \
    PROP(int32_t, levelStar)                       \
    PROP(int64_t, serverTime)                      \
    PROP(Ptr<List<Ptr<UserCard>>>, userCards)
    GLIM_RECORD(BattleInfo, LevelSession, BattleInfo_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
