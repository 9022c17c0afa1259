#pragma once
// A player's stored arena teams; the client neither creates nor reads it.
#include <cstdint>
#include <string>

#include "model/core/ModelBase.h"

namespace Zentro::Glimmark::Model {

class UserStore : public ModelBase {
#define UserStore_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, userId)                         \
    PROP(int32_t, totalAbility)                   \
    PROP(std::string, pvp_cards)                  \
    PROP(std::string, pvp_all_cards)              \
    PROP(std::string, store_info)
    GLIM_RECORD(UserStore, ModelBase, UserStore_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
