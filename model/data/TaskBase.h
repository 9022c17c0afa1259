#pragma once
// Base of the quest and achievement tables.
#include <string>

#include "model/core/ObservableCollection.h"
#include "model/data/GameDataBase.h"
#include "model/data/IItemInfo.h"

namespace Zentro::Glimmark::Model {

class TaskBase : public GameDataBase {
#define TaskBase_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(std::string, taskName)                  \
    PROP(std::string, taskDesc)                  \
    PROP(int32_t, reqLv)                         \
    PROP(int32_t, funcId)                        \
    PROP(int32_t, actionId)                      \
    PROP(int32_t, actionValue)                   \
    PROP(int32_t, reachValue)
    GLIM_RECORD(TaskBase, GameDataBase, TaskBase_PROPERTIES)

public:
    // The rewards of a finished quest, filled by the data engine. A plain member, not a property:
    // never sent by the server, never written, not copied into runtime records.
    const Ptr<List<Ptr<IItemInfo>>>& taskItems() const { return taskItems_; }
    void taskItems(Ptr<List<Ptr<IItemInfo>>> items) { taskItems_ = std::move(items); }

private:
    Ptr<List<Ptr<IItemInfo>>> taskItems_;
};

}  // namespace Zentro::Glimmark::Model
