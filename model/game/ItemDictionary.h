#pragma once
// The item group of the runtime design data.
#include <cstdint>

#include "model/game/DictionaryBase.h"
#include "model/game/ItemRecords.h"

namespace Zentro::Glimmark::Model {

class ItemDictionary : public DictionaryBase {
public:
    RecordDictionary<ItemInfo> ItemInfos;
    RecordDictionary<ItemType> ItemTypes;
    RecordDictionary<ItemValue> ItemValues;
    RecordDictionary<ItemMix> ItemMixs;
    RecordDictionary<ItemGift> ItemGifts;
    RecordDictionary<QualityEvolution> QualityEvolutions;
    RecordDictionary<EnchantEngrgy> EnchantEngrgys;
    RecordDictionary<ItemUpgrade> ItemUpgrades;
    RecordDictionary<EnchantConfig> EnchantConfigs;
    GDDictionary<int32_t, Links<ItemMix>> ItemMixList;    // by mixItemId; null for an item without a recipe
    GDDictionary<int32_t, Links<ItemGift>> ItemGiftList;  // by giftId; null for a pack without rows

    // Also fills the item side of the heroes built before this group: soul item, wearable and
    // recommended equipment, quality-step materials.
    void RegenData(const GameData& gameData, const GameCollection* gameCollection, bool isServer) override;
    void afterLoaded() override;

    // The item's stat value rows (shared design data); null for an unknown item.
    Links<ItemValue> GetItemValues(int32_t itemId) const;

    // The first enchant-energy row, in dictionary order, that names the item by id or matches the
    // type and quality of its design record; null when none does.
    Ptr<EnchantEngrgy> FindEnchantEngrgy(int32_t itemId) const;
    // The energy one piece of the item gives when consumed for enchanting; 0 without a row.
    int32_t EnchantEnergy(int32_t itemId) const;
    // The enchant star an item of `qualityType` holding `energy` has reached: of that quality's rows
    // whose totalEngrgy is at most the energy, the one of the highest enchantStar (the first in
    // dictionary order among equal stars); null when the energy reaches none.
    Ptr<EnchantConfig> GetEnchantLevel(int32_t qualityType, int32_t energy) const;
};

}  // namespace Zentro::Glimmark::Model
