#pragma once
// The version of the design data a client holds, or the server offers.
#include <cstdint>
#include <string>

#include "model/core/ModelBase.h"
#include "model/core/TypeOf.h"

namespace Zentro::Glimmark::Model {

class GameVersion : public ModelBase {
#define GameVersion_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, versionId)                        \
    PROP(std::string, versionName)
    GLIM_RECORD(GameVersion, ModelBase, GameVersion_PROPERTIES)
};

// The payload of both version calls: the held version and the tables held without a list.
class ReqGameVersion : public GameVersion {
#define ReqGameVersion_PROPERTIES(PROP, FIELD, GETTER) PROP(Ptr<List<std::string>>, emptyList)
    GLIM_RECORD(ReqGameVersion, GameVersion, ReqGameVersion_PROPERTIES)
};

// The answer to the version check; isReload 1 orders every table to be fetched again.
class RespGameVersion : public GameVersion {
#define RespGameVersion_PROPERTIES(PROP, FIELD, GETTER) PROP(int32_t, isReload)
    GLIM_RECORD(RespGameVersion, GameVersion, RespGameVersion_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
