#pragma once
// One entry of a gift pack; reward lists show it as an item.
#include <cstdint>

#include "model/data/GameDataBase.h"
#include "model/data/IItemInfo.h"

namespace Zentro::Glimmark::Model {

class GDItemGift : public GameDataBase, public IItemInfo {
#define GDItemGift_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, giftId)                          \
    PROP(int32_t, itemId)                          \
    PROP(int32_t, itemCount)                       \
    PROP(int32_t, isGroup)
    GLIM_RECORD(GDItemGift, GameDataBase, GDItemGift_PROPERTIES)

public:
    GLIM_ITEM_INFO_FORWARDS
};

}  // namespace Zentro::Glimmark::Model
