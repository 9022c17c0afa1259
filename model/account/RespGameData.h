#pragma once
// The design data as a version and untyped tables by name; the client never receives it.
#include "model/account/RespBase.h"
#include "model/core/Dictionary.h"
#include "model/data/GameVersion.h"

namespace Zentro::Glimmark::Model {

class RespGameData : public RespBase {
#define RespGameData_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(Ptr<GameVersion>, version)                  \
    PROP(Ptr<Dictionary>, dic)
    GLIM_RECORD(RespGameData, RespBase, RespGameData_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
