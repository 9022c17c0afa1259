#pragma once
// One expedition battle: the body of its begin request and the record the reply returns.
#include <cstdint>
#include <string>

#include "model/account/ExpeditionSession.h"
#include "model/core/ModelBase.h"

namespace Zentro::Glimmark::Model {

class ExpeditionBattleSession : public ModelBase {
// The server's time stamps are carried as received; clientBeginTime is the client clock and
// serverTime the server's, both taken when the begin request was sent. token comes back in the end
// report. battleSession is the stored stage the battle is fought on, set by the client.
#define ExpeditionBattleSession_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, userId)                                       \
    PROP(int32_t, battleId)                                     \
    PROP(int32_t, battleIndex)                                  \
    PROP(std::string, token)                                    \
    PROP(int64_t, beginTime)                                    \
    PROP(int64_t, endTime)                                      \
    PROP(int64_t, vaildTime)                                    \
    PROP(int32_t, isWin)                                        \
    PROP(int64_t, clientBeginTime)                              \
    PROP(int64_t, clientEndTime)                                \
    PROP(int64_t, clientOffsetTime)                             \
    PROP(int64_t, serverTime)                                   \
    PROP(Ptr<ExpeditionSession>, battleSession)
    GLIM_RECORD(ExpeditionBattleSession, ModelBase, ExpeditionBattleSession_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
