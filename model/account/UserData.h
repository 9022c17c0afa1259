#pragma once
// A player's record on one game server; also how other players and the login's server list
// show a player.
#include <cstdint>
#include <string>

#include "model/core/ModelBase.h"

namespace Zentro::Glimmark::Model {

class UserData : public ModelBase {
// userGroup is a UserGroupType; a test user sees engine errors and sends GM commands.
#define UserData_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, accountId)                     \
    PROP(int32_t, serverId)                      \
    PROP(std::string, nickName)                  \
    PROP(int32_t, gameHeader)                    \
    PROP(int32_t, headerEdge)                    \
    PROP(int32_t, userLevel)                     \
    PROP(int64_t, coin)                          \
    PROP(int32_t, crystal)                       \
    PROP(int32_t, payCrystal)                    \
    PROP(int32_t, vip)                           \
    PROP(int64_t, lastTime)                      \
    PROP(int32_t, userGroup)                     \
    PROP(int64_t, did)                           \
    PROP(std::string, channel)
    GLIM_RECORD(UserData, ModelBase, UserData_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
