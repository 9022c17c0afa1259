#pragma once
// The enchant energy an item gives when consumed for enchanting.
#include <cstdint>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDEnchantEngrgy : public GameDataBase {
#define GDEnchantEngrgy_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, itemId)                               \
    PROP(int32_t, itemTypeId)                           \
    PROP(int32_t, qualityType)                          \
    PROP(int32_t, engrgyCount)
    GLIM_RECORD(GDEnchantEngrgy, GameDataBase, GDEnchantEngrgy_PROPERTIES)

public:
    // The row names the item by id, or matches its type and quality; an item's energy is that of
    // the first such row.
    bool AppliesTo(int32_t item, int32_t itemType, int32_t quality) const {
        return (itemId() > 0 && itemId() == item) || (itemTypeId() == itemType && qualityType() == quality);
    }
};

}  // namespace Zentro::Glimmark::Model
