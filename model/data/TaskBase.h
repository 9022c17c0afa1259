#pragma once
// Base of the quest and achievement tables.
#include <string>

#include "model/core/ObservableCollection.h"
#include "model/data/GameDataBase.h"
#include "model/data/IItemInfo.h"

namespace Zentro::Glimmark::Model {

class TaskBase : public GameDataBase {
// taskItems is never sent by the server: the data engine fills it on a finished quest.
#define TaskBase_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(std::string, taskName)                  \
    PROP(std::string, taskDesc)                  \
    PROP(int32_t, reqLv)                         \
    PROP(int32_t, funcId)                        \
    PROP(int32_t, actionId)                      \
    PROP(int32_t, actionValue)                   \
    PROP(int32_t, reachValue)                    \
    PROP(Ptr<List<Ptr<IItemInfo>>>, taskItems)
    GLIM_RECORD(TaskBase, GameDataBase, TaskBase_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
