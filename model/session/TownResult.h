#pragma once
// The reply to collecting a town-hall task.
#include <cstdint>

#include "model/account/UserItem.h"
#include "model/account/UserTown.h"
#include "model/core/TypeOf.h"
#include "model/session/BattleCard.h"

namespace Zentro::Glimmark::Model {

class TownResult : public ModelBase {
// userTown is the task after collecting (its isSuccess picks the win or the loss view).
#define TownResult_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, gotExp)                          \
    PROP(Ptr<UserTown>, userTown)                  \
    PROP(Ptr<List<Ptr<BattleCard>>>, battleCards)  \
    PROP(Ptr<List<Ptr<UserItem>>>, userItems)
    GLIM_RECORD(TownResult, ModelBase, TownResult_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
