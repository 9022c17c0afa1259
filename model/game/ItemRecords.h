/*
 * Declares the runtime classes of the item tables, each tied by macro to the design class it
 * extends. ItemInfo is written out because it also has a list of its own, and it comes last
 * because that list needs ItemValue declared first.
 */
#pragma once
// Runtime records of the item group.
#include "model/data/GDEnchantConfig.h"
#include "model/data/GDEnchantEngrgy.h"
#include "model/data/GDItemGift.h"
#include "model/data/GDItemInfo.h"
#include "model/data/GDItemMix.h"
#include "model/data/GDItemType.h"
#include "model/data/GDItemUpgrade.h"
#include "model/data/GDItemValue.h"
#include "model/data/GDQualityEvolution.h"
#include "model/game/RuntimeRecord.h"

namespace Zentro::Glimmark::Model {

GLIM_RUNTIME_RECORD(ItemType, GDItemType);
GLIM_RUNTIME_RECORD(ItemValue, GDItemValue);
GLIM_RUNTIME_RECORD(ItemMix, GDItemMix);
GLIM_RUNTIME_RECORD(ItemGift, GDItemGift);
GLIM_RUNTIME_RECORD(QualityEvolution, GDQualityEvolution);
GLIM_RUNTIME_RECORD(EnchantEngrgy, GDEnchantEngrgy);
GLIM_RUNTIME_RECORD(ItemUpgrade, GDItemUpgrade);
GLIM_RUNTIME_RECORD(EnchantConfig, GDEnchantConfig);

// An item with its stat value rows.
class ItemInfo : public GDItemInfo {
    GLIM_RECORD(ItemInfo, GDItemInfo, GLIM_RUNTIME_PROPERTIES_)

public:
    // Starts as an empty list, so rows can be added without a check and an item without any
    // answers empty, not null.
    Links<ItemValue> ItemValues = NewLinks<ItemValue>();
};

}  // namespace Zentro::Glimmark::Model
