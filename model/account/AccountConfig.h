#pragma once
// One setting of the player that the game server keeps for the client: a key and a text value.
#include <cstdint>
#include <string>

#include "model/core/ModelBase.h"

namespace Zentro::Glimmark::Model {

class AccountConfig : public ModelBase {
// ckey is unique within the account; a missing setting reads as null.
#define AccountConfig_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, userId)                             \
    PROP(std::string, ckey)                           \
    PROP(std::string, cvalue)                         \
    PROP(std::string, cextend)
    GLIM_RECORD(AccountConfig, ModelBase, AccountConfig_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
