#pragma once
// The reply to taking a stage's reward: the items received and the next stage of the run.
#include <cstdint>

#include "model/account/ExpeditionSession.h"
#include "model/account/UserItem.h"
#include "model/core/Record.h"
#include "model/core/TypeOf.h"

namespace Zentro::Glimmark::Model {

class ExpeditionRewardResult : public ObjectBase {
// nextSession is null after the last stage; expeditionState is the run's ExpeditionState after
// the reward.
#define ExpeditionRewardResult_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(Ptr<List<Ptr<UserItem>>>, userItems)                  \
    PROP(Ptr<ExpeditionSession>, nextSession)                  \
    PROP(int32_t, expeditionState)
    GLIM_RECORD(ExpeditionRewardResult, ObjectBase, ExpeditionRewardResult_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
