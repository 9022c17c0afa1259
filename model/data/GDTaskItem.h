/*
 * Carries a taskId with an item id and a count, and is also an IItemInfo, so code written for that
 * interface can take the row as it is.
 */
#pragma once
// A reward of a quest or an achievement.
#include <cstdint>

#include "model/data/GameDataBase.h"
#include "model/data/IItemInfo.h"

namespace Zentro::Glimmark::Model {

class GDTaskItem : public GameDataBase, public IItemInfo {
#define GDTaskItem_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, taskId)                          \
    PROP(int32_t, itemId)                          \
    PROP(int32_t, itemCount)
    GLIM_RECORD(GDTaskItem, GameDataBase, GDTaskItem_PROPERTIES)

public:
    GLIM_ITEM_INFO_FORWARDS
};

}  // namespace Zentro::Glimmark::Model
