#pragma once
// The tables of a design-data update, one list per table in catalogue order; a table the update
// leaves out is null.
#include "model/data/CardCollection.h"
#include "model/data/DailyCollection.h"
#include "model/data/ItemCollection.h"
#include "model/data/LevelCollection.h"
#include "model/data/PvpCollection.h"
#include "model/data/SkillCollection.h"
#include "model/data/SystemCollection.h"

namespace Zentro::Glimmark::Model {

class GameDictionary : public ObjectBase {
// The collections' table lists, in catalogue order.
#define GameDictionary_PROPERTIES(PROP, FIELD, GETTER)                                                     \
    CardCollection_PROPERTIES(PROP, FIELD, GETTER) SkillCollection_PROPERTIES(PROP, FIELD, GETTER)         \
        LevelCollection_PROPERTIES(PROP, FIELD, GETTER) SystemCollection_PROPERTIES(PROP, FIELD, GETTER)   \
            ItemCollection_PROPERTIES(PROP, FIELD, GETTER) DailyCollection_PROPERTIES(PROP, FIELD, GETTER) \
                PvpCollection_PROPERTIES(PROP, FIELD, GETTER)
    GLIM_RECORD(GameDictionary, ObjectBase, GameDictionary_PROPERTIES)
    GLIM_PLAIN_OBJECT
};

}  // namespace Zentro::Glimmark::Model
