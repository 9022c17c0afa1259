#pragma once
// An action the player performed, and a task row of the same shape; carried as received.
#include <cstdint>

#include "model/core/ModelBase.h"

namespace Zentro::Glimmark::Model {

class UserAction : public ModelBase {
// actionId is an ActionType.
#define UserAction_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, userId)                          \
    PROP(int32_t, actionId)                        \
    PROP(int32_t, extId)                           \
    PROP(int64_t, validTime)                       \
    PROP(int32_t, sourceId)                        \
    PROP(int32_t, sourceType)                      \
    PROP(int32_t, sourceValue)
    GLIM_RECORD(UserAction, ModelBase, UserAction_PROPERTIES)
};

class UserTask : public UserAction {
#define UserTask_PROPERTIES(PROP, FIELD, GETTER)
    GLIM_RECORD(UserTask, UserAction, UserTask_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
