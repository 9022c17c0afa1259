#pragma once
// The answer to "GameData/get_update_data": the new version and the changed rows of each table,
// merged by GameCollection::MergeData.
#include "model/account/RespBase.h"
#include "model/data/GameDictionary.h"
#include "model/data/GameVersion.h"

namespace Zentro::Glimmark::Model {

class RespGameCollection : public RespBase {
#define RespGameCollection_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(Ptr<GameVersion>, version)                        \
    PROP(Ptr<GameDictionary>, dic)
    GLIM_RECORD(RespGameCollection, RespBase, RespGameCollection_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
