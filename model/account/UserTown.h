#pragma once
// One town-hall task of the player.
#include <cstdint>
#include <string>

#include "model/core/ModelBase.h"

namespace Zentro::Glimmark::Model {

class UserTown : public ModelBase {
// taskState is a TaskState (the data engine's timer turns a running task into a completed one);
// beginTime 0 or below when not started; taskRate is the server's own chance.
#define UserTown_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, userId)                        \
    PROP(int32_t, townId)                        \
    PROP(std::string, cards)                     \
    PROP(int32_t, taskState)                     \
    PROP(int64_t, beginTime)                     \
    PROP(int64_t, doneTime)                      \
    PROP(float, taskRate)                        \
    PROP(bool, isSuccess)
    GLIM_RECORD(UserTown, ModelBase, UserTown_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
