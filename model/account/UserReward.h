/*
 * Declares a record of four 32-bit integers through a property list that GLIM_RECORD takes
 * together with the base class; it adds no logic.
 */
#pragma once
// A reward row, carried as received.
#include <cstdint>

#include "model/core/ModelBase.h"

namespace Zentro::Glimmark::Model {

class UserReward : public ModelBase {
#define UserReward_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, userId)                          \
    PROP(int32_t, itemId)                          \
    PROP(int32_t, sourceId)                        \
    PROP(int32_t, sourceValue)
    GLIM_RECORD(UserReward, ModelBase, UserReward_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
