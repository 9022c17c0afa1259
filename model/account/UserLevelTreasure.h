#pragma once
// The star chests of one level, carried as received.
#include <cstdint>

#include "model/core/ModelBase.h"

namespace Zentro::Glimmark::Model {

class UserLevelTreasure : public ModelBase {
// Each stateStar is 1 once its chest is taken.
#define UserLevelTreasure_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, userId)                                 \
    PROP(int32_t, levelId)                                \
    PROP(int32_t, stateStar1)                             \
    PROP(int32_t, stateStar2)                             \
    PROP(int32_t, stateStar3)
    GLIM_RECORD(UserLevelTreasure, ModelBase, UserLevelTreasure_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
