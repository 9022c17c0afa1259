#pragma once
// An arena or combat-power ranking.
#include <cstdint>

#include "model/account/UserPvpInfo.h"
#include "model/core/TypeOf.h"

namespace Zentro::Glimmark::Model {

class PvpRankResult : public ModelBase {
// userIndex is the player's position, ranks the entries in ranking order.
#define PvpRankResult_PROPERTIES(PROP, FIELD, GETTER) \
    FIELD(int32_t, userIndex)                         \
    PROP(Ptr<List<Ptr<UserPvpInfo>>>, ranks)
    GLIM_RECORD(PvpRankResult, ModelBase, PvpRankResult_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
