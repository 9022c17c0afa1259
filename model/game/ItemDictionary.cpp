#include "model/game/ItemDictionary.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "model/core/DeepCopyHelper.h"
#include "model/game/GameData.h"

namespace Zentro::Glimmark::Model {

namespace {

// The heroes an id list names: every hero for the exact text "all", else the integer ids of the
// comma list (pieces that are no integer are skipped).
class HeroSet {
public:
    explicit HeroSet(std::string_view text)
        : all_(text == "all"), ids_(all_ ? std::vector<int32_t>{} : DeepCopyHelper::GenSplitList(text, ',')) {}
    bool Contains(int32_t cardId) const { return all_ || std::ranges::find(ids_, cardId) != ids_.end(); }

private:
    bool all_;
    std::vector<int32_t> ids_;
};

// Soul item, then (equipment parts only) who can wear the item and who has it recommended.
void LinkToHeroes(const Ptr<ItemInfo>& item, const CardDictionary& card) {
    if (Ptr<CardInfo> hero = card.CardInfos[item->mixCardId()]) hero->CardItem = item;
    // Only the five equipment parts are worn; an id list on any other item type links nowhere.
    if (!item->CheckEquipType()) return;
    const HeroSet wearers(item->equipCards());
    const HeroSet recommended(item->recommendCards());
    for (const auto& [cardId, hero] : card.CardInfos) {
        if (wearers.Contains(hero->tid())) {
            hero->ItemInfos->push_back(item);
            Links<ItemInfo>* part = hero->EquipItems.Find(item->itemTypeId());
            if (part && *part)
                (*part)->push_back(item);
            else
                hero->EquipItems.Set(item->itemTypeId(), std::make_shared<List<Ptr<ItemInfo>>>(1, item));
        }
        // Independent of wearing: a hero can be recommended an item it cannot wear.
        if (recommended.Contains(hero->tid())) hero->RecommendItems->push_back(item);
    }
}

// Appends a row to its group; keys of 0 or less start no group.
template <class Row>
void Group(GDDictionary<int32_t, Links<Row>>& groups, int32_t key, const Ptr<Row>& row) {
    if (key <= 0) return;
    Links<Row>* group = groups.Find(key);
    if (group && *group)
        (*group)->push_back(row);
    else
        groups.Set(key, std::make_shared<List<Ptr<Row>>>(1, row));
}

}  // namespace

void ItemDictionary::RegenData(const GameData& gameData, const GameCollection* gameCollection, bool) {
    const ItemCollection* c = gameCollection ? gameCollection->Item().get() : nullptr;
    if (!c) return;
    // The heroes are built before this group.
    const CardDictionary* card = gameData.Card().get();
    CopyDictonary(c->ItemInfos(), ItemInfos, [card](const Ptr<ItemInfo>& item) {
        if (card) LinkToHeroes(item, *card);
    });
    CopyDictonary(c->ItemTypes(), ItemTypes);
    CopyDictonary(c->ItemValues(), ItemValues, [this](const Ptr<ItemValue>& row) {
        if (Ptr<ItemInfo> item = ItemInfos[row->sourceId()]) item->ItemValues->push_back(row);
    });
    CopyDictonary(c->ItemMixs(), ItemMixs,
                  [this](const Ptr<ItemMix>& row) { Group(ItemMixList, row->mixItemId(), row); });
    CopyDictonary(c->QualityEvolutions(), QualityEvolutions, [card](const Ptr<QualityEvolution>& row) {
        Ptr<CardInfo> hero = card ? card->CardInfos[row->cardId()] : nullptr;
        if (hero) hero->QualityEvolutions->push_back(row);
    });
    CopyDictonary(c->EnchantEngrgys(), EnchantEngrgys);
    CopyDictonary(c->ItemUpgrades(), ItemUpgrades);
    CopyDictonary(c->EnchantConfigs(), EnchantConfigs);
    CopyDictonary(c->ItemGifts(), ItemGifts,
                  [this](const Ptr<ItemGift>& row) { Group(ItemGiftList, row->giftId(), row); });
}

void ItemDictionary::afterLoaded() {
    AfterLoaded(ItemInfos);
    AfterLoaded(ItemTypes);
    AfterLoaded(ItemValues);
    AfterLoaded(ItemMixs);
    AfterLoaded(ItemGifts);
    AfterLoaded(QualityEvolutions);
    AfterLoaded(EnchantEngrgys);
    AfterLoaded(ItemUpgrades);
    AfterLoaded(EnchantConfigs);
}

Links<ItemValue> ItemDictionary::GetItemValues(int32_t itemId) const {
    Ptr<ItemInfo> item = ItemInfos[itemId];
    return item ? item->ItemValues : nullptr;
}

Ptr<EnchantEngrgy> ItemDictionary::FindEnchantEngrgy(int32_t itemId) const {
    const Ptr<ItemInfo> item = ItemInfos[itemId];
    const int32_t itemType = item ? item->itemTypeId() : 0;
    const int32_t quality = item ? item->qualityType() : 0;
    for (const auto& [tid, row] : EnchantEngrgys) {
        if (!row) continue;
        // Without a design record only a row that names the item by id applies.
        if (item ? row->AppliesTo(itemId, itemType, quality) : (row->itemId() > 0 && row->itemId() == itemId))
            return row;
    }
    return nullptr;
}

int32_t ItemDictionary::EnchantEnergy(int32_t itemId) const {
    const Ptr<EnchantEngrgy> row = FindEnchantEngrgy(itemId);
    return row ? row->engrgyCount() : 0;
}

Ptr<EnchantConfig> ItemDictionary::GetEnchantLevel(int32_t qualityType, int32_t energy) const {
    Ptr<EnchantConfig> reached;
    for (const auto& [tid, row] : EnchantConfigs)
        if (row && row->IsReachedBy(qualityType, energy) && (!reached || row->enchantStar() > reached->enchantStar()))
            reached = row;
    return reached;
}

}  // namespace Zentro::Glimmark::Model
