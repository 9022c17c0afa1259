#pragma once
// One game server offered at login; tid is the server's id.
#include <cstdint>
#include <string>

#include "model/core/ModelBase.h"

namespace Zentro::Glimmark::Model {

class ServerInfo : public ModelBase {
// serverUrl followed by "/api/" is the base of every game-server call after logging in to it; an
// empty serverUrl leaves the previous base in place. osType is a ClientOsType.
#define ServerInfo_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, osType)                          \
    PROP(int32_t, serverIndex)                     \
    PROP(std::string, serverTitle)                 \
    PROP(std::string, serverName)                  \
    PROP(std::string, serverUrl)                   \
    PROP(int32_t, userCount)
    GLIM_RECORD(ServerInfo, ModelBase, ServerInfo_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
