#pragma once
// The session of one level battle as the begin reply issues it; also the base of the level
// request record.
#include <cstdint>
#include <string>

#include "model/core/ModelBase.h"
#include "model/core/TypeOf.h"
#include "model/session/BattleReward.h"

namespace Zentro::Glimmark::Model {

class LevelSession : public ModelBase {
// token goes back with the end report; cards is the team's card ids joined by ","; firendId is
// the helping friend (the friend card's tid), firendCard that friend's hero. The client times are
// the request's (see BattleInfo): declared here once, so request and session share their entries.
#define LevelSession_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, userId)                            \
    PROP(int32_t, levelId)                           \
    PROP(int32_t, subLevelId)                        \
    PROP(int32_t, levelType)                         \
    PROP(std::string, token)                         \
    PROP(std::string, custom)                        \
    PROP(int64_t, beginTime)                         \
    PROP(int64_t, endTime)                           \
    PROP(int64_t, vaildTime)                         \
    PROP(std::string, cards)                         \
    PROP(std::string, rewards)                       \
    PROP(int32_t, firendId)                          \
    PROP(int32_t, firendCard)                        \
    PROP(int32_t, lastCount)                         \
    PROP(int64_t, clientBeginTime)                   \
    PROP(int64_t, clientEndTime)                     \
    PROP(int64_t, clientOffsetTime)                  \
    PROP(Ptr<List<Ptr<BattleReward>>>, battleRewards)
    GLIM_RECORD(LevelSession, ModelBase, LevelSession_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
