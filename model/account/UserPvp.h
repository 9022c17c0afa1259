#pragma once
// A player's arena profile.
#include <cstdint>
#include <string>

#include "model/core/ModelBase.h"

namespace Zentro::Glimmark::Model {

class UserPvp : public ModelBase {
// battleRecord is the stored destroy record that plays this player's side when others fight them;
// cards the team's hero ids joined by ",".
#define UserPvp_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, userId)                       \
    PROP(int32_t, rank)                         \
    PROP(int32_t, successCount)                 \
    PROP(int64_t, honorTime)                    \
    PROP(int32_t, honorPoint)                   \
    PROP(std::string, battleRecord)             \
    PROP(std::string, cards)
    GLIM_RECORD(UserPvp, ModelBase, UserPvp_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
