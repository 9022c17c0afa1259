/*
 * Declares a record whose properties are the nine item tables, each a shared list of shared rows.
 * The properties stand in a macro, which both builds this class and is expanded again by
 * GameDictionary, so the store and an update describe the same tables.
 */
#pragma once
// The item tables of the table store; a list is null until data for it arrives.
#include "model/data/CollectionBase.h"
#include "model/data/GDEnchantConfig.h"
#include "model/data/GDEnchantEngrgy.h"
#include "model/data/GDItemGift.h"
#include "model/data/GDItemInfo.h"
#include "model/data/GDItemMix.h"
#include "model/data/GDItemType.h"
#include "model/data/GDItemUpgrade.h"
#include "model/data/GDItemValue.h"
#include "model/data/GDQualityEvolution.h"

namespace Zentro::Glimmark::Model {

class ItemCollection : public CollectionBase {
// An entry added, renamed or moved here changes GameDictionary too, where these tables follow the
// system tables and precede the daily ones.
#define ItemCollection_PROPERTIES(PROP, FIELD, GETTER)          \
    PROP(Ptr<List<Ptr<GDItemInfo>>>, ItemInfos)                 \
    PROP(Ptr<List<Ptr<GDItemType>>>, ItemTypes)                 \
    PROP(Ptr<List<Ptr<GDItemMix>>>, ItemMixs)                   \
    PROP(Ptr<List<Ptr<GDItemGift>>>, ItemGifts)                 \
    PROP(Ptr<List<Ptr<GDItemValue>>>, ItemValues)               \
    PROP(Ptr<List<Ptr<GDQualityEvolution>>>, QualityEvolutions) \
    PROP(Ptr<List<Ptr<GDEnchantEngrgy>>>, EnchantEngrgys)       \
    PROP(Ptr<List<Ptr<GDItemUpgrade>>>, ItemUpgrades)           \
    PROP(Ptr<List<Ptr<GDEnchantConfig>>>, EnchantConfigs)
    GLIM_RECORD(ItemCollection, CollectionBase, ItemCollection_PROPERTIES)
};
GLIM_EXTERN_PROPERTY_TYPES(ItemCollection_PROPERTIES)

}  // namespace Zentro::Glimmark::Model
