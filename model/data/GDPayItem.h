#pragma once
// A gift row of a VIP level; an item entry, so the VIP view lists a level's gifts as items.
#include <cstdint>

#include "model/data/GameDataBase.h"
#include "model/data/IItemInfo.h"

namespace Zentro::Glimmark::Model {

class GDPayItem : public GameDataBase, public IItemInfo {
#define GDPayItem_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, payId)                          \
    PROP(int32_t, itemId)                         \
    PROP(int32_t, itemCount)
    GLIM_RECORD(GDPayItem, GameDataBase, GDPayItem_PROPERTIES)

public:
    GLIM_ITEM_INFO_FORWARDS
};

}  // namespace Zentro::Glimmark::Model
