/*
 * Links an item id and count to a townId and a qualityType, with two float columns for the
 * critical case. It is also an IItemInfo, so code for that interface can take it just as it takes
 * a GDTaskItem.
 */
#pragma once
// A reward of a town-hall task.
#include <cstdint>

#include "model/data/GameDataBase.h"
#include "model/data/IItemInfo.h"

namespace Zentro::Glimmark::Model {

class GDTownItem : public GameDataBase, public IItemInfo {
#define GDTownItem_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, townId)                          \
    PROP(int32_t, qualityType)                     \
    PROP(int32_t, itemId)                          \
    PROP(int32_t, itemCount)                       \
    PROP(float, criticalRate)                      \
    PROP(float, criticalValue)
    GLIM_RECORD(GDTownItem, GameDataBase, GDTownItem_PROPERTIES)

public:
    GLIM_ITEM_INFO_FORWARDS
};

}  // namespace Zentro::Glimmark::Model
