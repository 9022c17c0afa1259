#pragma once
// The player's progress in one sub-level.
#include <cstdint>

#include "model/core/ModelBase.h"

namespace Zentro::Glimmark::Model {

class UserLevel : public ModelBase {
// levelType is a LevelType; the counts are today's; isLock above 0 while locked.
#define UserLevel_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, userId)                         \
    PROP(int32_t, levelId)                        \
    PROP(int32_t, subLevelId)                     \
    PROP(int32_t, levelType)                      \
    PROP(int32_t, star)                           \
    PROP(int32_t, battleCount)                    \
    PROP(int32_t, failCount)                      \
    PROP(int32_t, lastCount)                      \
    PROP(int32_t, lastMaxCount)                   \
    PROP(int32_t, isLock)                         \
    PROP(bool, canSweep)                          \
    PROP(bool, levelPass)
    GLIM_RECORD(UserLevel, ModelBase, UserLevel_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
