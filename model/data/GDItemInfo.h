/*
 * Defines the item record together with one rule on it, a range test of the item type that tells
 * equipment from other items.
 */
#pragma once
// One row per item.
#include <cstdint>
#include <string>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDItemInfo : public GameDataBase {
// itemTypeId and qualityType are named like the pair that GDEnchantEngrgy matches on when its row
// does not name the item by id.
#define GDItemInfo_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, itemTypeId)                      \
    PROP(int32_t, qualityType)                     \
    PROP(std::string, itemName)                    \
    PROP(std::string, itemDesc)                    \
    PROP(std::string, itemEffect)                  \
    PROP(std::string, equipCards)                  \
    PROP(int32_t, reqCardLv)                       \
    PROP(int32_t, callCount)                       \
    PROP(int32_t, mixCount)                        \
    PROP(int32_t, mixCoin)                         \
    PROP(int32_t, useType)                         \
    PROP(int32_t, saleCoin)                        \
    PROP(int32_t, mixCardId)                       \
    PROP(std::string, reqVersion)                  \
    PROP(int64_t, limitTime)                       \
    PROP(int32_t, rare)                            \
    PROP(std::string, recommendCards)
    // The record supplies the itemTypeId() getter that CheckEquipType reads; both ends count, so
    // types 1 and 5 pass while 0 and 6 fail.
    GLIM_RECORD(GDItemInfo, GameDataBase, GDItemInfo_PROPERTIES)

public:
    // Item types 1 to 5 are the five equipment parts.
    bool CheckEquipType() const { return itemTypeId() >= 1 && itemTypeId() <= 5; }
};

}  // namespace Zentro::Glimmark::Model
