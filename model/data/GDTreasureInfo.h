/*
 * Holds the price, the item bought and the free-use columns of one chest offer as plain values.
 * The possible drops are separate GDTreasureItem rows that carry a treasureId, so the offer itself
 * holds no list of them.
 */
#pragma once
// A treasure chest offer.
#include <cstdint>
#include <string>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDTreasureInfo : public GameDataBase {
#define GDTreasureInfo_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(std::string, treasureName)                    \
    PROP(std::string, treasureDesc)                    \
    PROP(int32_t, freeTime)                            \
    PROP(int32_t, freeMax)                             \
    PROP(int32_t, giveCount)                           \
    PROP(int32_t, buyItem)                             \
    PROP(int32_t, itemCount)                           \
    PROP(int32_t, priceType)                           \
    PROP(int32_t, price)                               \
    PROP(int32_t, vip)
    GLIM_RECORD(GDTreasureInfo, GameDataBase, GDTreasureInfo_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
