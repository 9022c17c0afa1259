/*
 * Declares a plain record tying userId to friendId with an integer isGived flag; deriving from
 * ModelBase, it carries ids without the other player's details.
 */
#pragma once
// A friendship row, carried as received.
#include <cstdint>

#include "model/core/ModelBase.h"

namespace Zentro::Glimmark::Model {

class UserFriendExt : public ModelBase {
#define UserFriendExt_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, userId)                             \
    PROP(int32_t, friendId)                           \
    PROP(int32_t, isGived)
    GLIM_RECORD(UserFriendExt, ModelBase, UserFriendExt_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
