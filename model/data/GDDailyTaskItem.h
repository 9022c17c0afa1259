#pragma once
// A reward of a daily task; vip 0 is for every player.
#include <cstdint>

#include "model/data/GameDataBase.h"
#include "model/data/IItemInfo.h"

namespace Zentro::Glimmark::Model {

class GDDailyTaskItem : public GameDataBase, public IItemInfo {
#define GDDailyTaskItem_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, dailyTaskId)                          \
    PROP(int32_t, vip)                                  \
    PROP(int32_t, itemId)                               \
    PROP(int32_t, itemCount)
    GLIM_RECORD(GDDailyTaskItem, GameDataBase, GDDailyTaskItem_PROPERTIES)

public:
    GLIM_ITEM_INFO_FORWARDS
};

}  // namespace Zentro::Glimmark::Model
