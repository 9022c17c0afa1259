#pragma once
// A payload of runtime quest records; no call of the client sends or receives it.
#include "model/game/DailyRecords.h"

namespace Zentro::Glimmark::Model {

class GameDictionary1 : public ObjectBase {
#define GameDictionary1_PROPERTIES(PROP, FIELD, GETTER) PROP(Ptr<List<Ptr<TaskInfo>>>, TaskInfos)
    GLIM_RECORD(GameDictionary1, ObjectBase, GameDictionary1_PROPERTIES)
    GLIM_PLAIN_OBJECT
};

}  // namespace Zentro::Glimmark::Model
