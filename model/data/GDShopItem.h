/*
 * Defines a row of shop goods whose level and index bounds come as begin and end pairs, held here
 * but not tested.
 */
#pragma once
// Goods of an in-game shop; the client reads only shopType.
#include <cstdint>
#include <string>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDShopItem : public GameDataBase {
// items is a text and the list has no itemId, so the row is not an IItemInfo entry as GDPayItem
// and GDItemGift are, although it has an itemCount.
#define GDShopItem_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(std::string, items)                       \
    PROP(int32_t, shopType)                        \
    PROP(int32_t, beginLv)                         \
    PROP(int32_t, endLv)                           \
    PROP(int32_t, beginIndex)                      \
    PROP(int32_t, endIndex)                        \
    PROP(float, appearRate)                        \
    PROP(int32_t, itemCount)                       \
    PROP(int32_t, priceType)                       \
    PROP(int32_t, price)                           \
    PROP(float, priceRate)                         \
    PROP(float, criticalRate)                      \
    PROP(float, criticalValue)
    GLIM_RECORD(GDShopItem, GameDataBase, GDShopItem_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
