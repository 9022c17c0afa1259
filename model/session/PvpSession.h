#pragma once
// One arena battle: the begin request, then the session the begin reply issues, which the end
// report sends back.
#include <cstdint>
#include <string>

#include "model/core/ModelBase.h"

namespace Zentro::Glimmark::Model {

class PvpSession : public ModelBase {
// battleId is the opponent's user id; cards the player's team as card ids joined by ",";
// userRecord the player's destroy record of the battle; isWin 1 when the player's side won. The
// client times are the client clock (ms) and the battle's length; serverTime is the time of the
// time reply before the begin or the end request.
#define PvpSession_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, userId)                          \
    PROP(int32_t, battleId)                        \
    PROP(int32_t, userBeginRank)                   \
    PROP(int32_t, userEndRank)                     \
    PROP(int32_t, battleBeginRank)                 \
    PROP(int32_t, battleEndRank)                   \
    PROP(std::string, token)                       \
    PROP(std::string, cards)                       \
    PROP(std::string, battleCards)                 \
    PROP(std::string, userRecord)                  \
    PROP(std::string, battleParam)                 \
    PROP(int64_t, beginTime)                       \
    PROP(int64_t, endTime)                         \
    PROP(int64_t, vaildTime)                       \
    PROP(int64_t, keepTime)                        \
    PROP(int32_t, isWin)                           \
    PROP(float, hpRate)                            \
    PROP(int64_t, clientBeginTime)                 \
    PROP(int64_t, clientEndTime)                   \
    PROP(int64_t, clientOffsetTime)                \
    PROP(int64_t, serverTime)
    GLIM_RECORD(PvpSession, ModelBase, PvpSession_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
