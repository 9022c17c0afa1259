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
    GDDictionary<int32_t, Links<ItemMix>> ItemMixList;    // by mixItemId
    GDDictionary<int32_t, Links<ItemGift>> ItemGiftList;  // by giftId

    void RegenData(const GameData& gameData, const GameCollection* gameCollection, bool isServer) override;
    void afterLoaded() override;
};

}  // namespace Zentro::Glimmark::Model
