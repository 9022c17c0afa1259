#pragma once
// An avatar the player has unlocked: a design avatar id, or a hero's cardId.
#include <cstdint>

#include "model/core/ModelBase.h"

namespace Zentro::Glimmark::Model {

class UserHeader : public ModelBase {
#define UserHeader_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, userId)                          \
    PROP(int32_t, headerId)
    GLIM_RECORD(UserHeader, ModelBase, UserHeader_PROPERTIES)

public:
    UserHeader() = default;
    UserHeader(int32_t userId, int32_t headerId) {
        this->userId(userId);
        this->headerId(headerId);
    }
};

}  // namespace Zentro::Glimmark::Model
