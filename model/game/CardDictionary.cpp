/*
 * Copies the hero tables into runtime records, links stat rows, growth rows and features to their
 * heroes, and answers lookups by hero id. RegenData fills the dictionaries and the links that come
 * from the hero tables. Skills, items and materials are read from the hero records here but are
 * not set in this code, so their lookups depend on other groups having linked them. afterLoaded
 * belongs after that linking. The lookups go through CardInfos first and give null when the hero
 * is not found.
 */
#include "model/game/CardDictionary.h"

#include <algorithm>
#include <unordered_set>
#include <utility>
#include <vector>

#include "model/core/DeepCopyHelper.h"

namespace Zentro::Glimmark::Model {

namespace {
// A new list of the items of one quality, ordered by part; download order within a part.
Links<ItemInfo> OfQualityByPart(const Links<ItemInfo>& items, int32_t itemQuality) {
    auto out = NewLinks<ItemInfo>();
    if (!items) return out;
    for (const Ptr<ItemInfo>& item : *items)
        if (item && item->qualityType() == itemQuality) out->push_back(item);
    // The sort must be stable, or items of the same part would lose their download order.
    std::ranges::stable_sort(*out, {}, [](const Ptr<ItemInfo>& item) { return item->itemTypeId(); });
    return out;
}

Links<ItemInfo> QualityFiltered(const Links<ItemInfo>& items, int32_t itemQuality) {
    if (itemQuality == 0) return items;
    return OfQualityByPart(items, itemQuality);
}

// The quality bound holds in both modes; filterLevel adds the level bound. With itemQuality 3, an
// item of quality 4 is refused at every level, and one that needs level 10 is refused at level 9
// when filterLevel is set.
bool MayWear(const ItemInfo& item, const CardQuality& quality, int32_t cardLv, bool filterLevel) {
    return item.qualityType() <= quality.itemQuality() && (!filterLevel || item.reqCardLv() <= cardLv);
}
}  // namespace

void CardDictionary::RegenData(const GameData&, const GameCollection* gameCollection, bool) {
    const CardCollection* c = gameCollection ? gameCollection->Card().get() : nullptr;
    // Without a hero group the dictionaries stay as they were; nothing is cleared.
    if (!c) return;
    // Heroes come first, because the callbacks for CardDatas and CardUpgrades look them up in
    // CardInfos. Copied later, the heroes would not be found and those rows would stay unlinked.
    CopyDictonary(c->CardInfos(), CardInfos);
    CopyDictonary(c->CardResources(), CardResources);
    CopyDictonary(c->CardDatas(), CardDatas, [this](const Ptr<CardData>& row) {
        // A row whose hero is unknown is still filed in CardDatas; it just gets no link.
        if (Ptr<CardInfo> hero = CardInfos[row->cardId()]) hero->CardDatas->push_back(row);
    });
    CopyDictonary(c->CardQualitys(), CardQualitys);
    CopyDictonary(c->CardStars(), CardStars);
    CopyDictonary(c->CardVocations(), CardVocations);
    CopyDictonary(c->CardUpgrades(), CardUpgrades, [this](const Ptr<CardUpgrade>& row) {
        // A growth row shares its tid with its hero, so the tid serves as the hero id.
        if (Ptr<CardInfo> hero = CardInfos[row->tid()]) hero->CardUpgrade = row;
    });
    CopyDictonary(c->CardFeatures(), CardFeatures);

    // The features text is a comma list of feature ids; the hero keeps the features in table order.
    // The features' tids with their table positions, sorted once, so that a hero looks up its few
    // ids rather than going through every feature.
    std::vector<std::pair<int32_t, size_t>> byTid;
    byTid.reserve(CardFeatures.Count());
    // The size before the insert is the feature's position in the iteration. It must match the
    // index in CardFeatures.List(), which is used below to get from a position back to the record.
    for (const auto& [featureId, feature] : CardFeatures) byTid.emplace_back(feature->tid(), byTid.size());
    std::ranges::sort(byTid);
    const std::vector<Ptr<CardFeature>> features = CardFeatures.List();
    std::vector<size_t> positions;
    for (auto& [id, hero] : CardInfos) {
        std::vector<int32_t> ids = DeepCopyHelper::GenSplitList(hero->features(), ',');
        std::ranges::sort(ids);
        // Removes repeated ids, so that a text naming 80003 twice links the feature once.
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        positions.clear();
        for (int32_t featureTid : ids) {
            // Position 0 is the lowest possible, so the search lands on the first entry with this
            // tid and the loop then takes its neighbours.
            auto at = std::ranges::lower_bound(byTid, std::pair<int32_t, size_t>(featureTid, 0));
            for (; at != byTid.end() && at->first == featureTid; ++at) positions.push_back(at->second);
        }
        // Ids were looked up in number order, so table order has to be restored. With features
        // 80003, 800, 80012, 8001 in the table, the ids 8001 and 80012 give positions 3 and 2,
        // which become 2 and 3.
        std::ranges::sort(positions);
        auto own = NewLinks<CardFeature>();
        own->reserve(positions.size());
        for (size_t position : positions) own->push_back(features[position]);
        hero->CardFeatures = std::move(own);
    }
}

void CardDictionary::afterLoaded() {
    AfterLoaded(CardInfos);
    AfterLoaded(CardDatas);
    AfterLoaded(CardQualitys);
    AfterLoaded(CardStars);
    AfterLoaded(CardVocations);
    AfterLoaded(CardUpgrades);
    AfterLoaded(CardFeatures);
    AfterLoaded(CardResources);
}

Links<CardSkill> CardDictionary::GetCardSkills(int32_t cardId) const {
    Ptr<CardInfo> hero = CardInfos[cardId];
    return hero ? hero->CardSkills : nullptr;
}

Ptr<CardData> CardDictionary::GetCardDatas(int32_t cardId, int32_t qualityId) const {
    Ptr<CardInfo> hero = CardInfos[cardId];
    if (!hero || !hero->CardDatas) return nullptr;
    for (const Ptr<CardData>& row : *hero->CardDatas)
        if (row && row->qualityId() == qualityId) return row;
    return nullptr;
}

Links<QualityEvolution> CardDictionary::GetQualityEvolution(int32_t cardId, int32_t qualityId) const {
    Ptr<CardInfo> hero = CardInfos[cardId];
    if (!hero) return nullptr;
    // Hands out the hero's own list, which may be null; the filtered path below gives an empty
    // list instead.
    if (qualityId == 0) return hero->QualityEvolutions;
    auto out = NewLinks<QualityEvolution>();
    if (hero->QualityEvolutions)
        for (const Ptr<QualityEvolution>& row : *hero->QualityEvolutions)
            if (row && row->qualityId() == qualityId) out->push_back(row);
    return out;
}

Links<ItemInfo> CardDictionary::GetCardItems(int32_t cardId, int32_t itemQuality) const {
    Ptr<CardInfo> hero = CardInfos[cardId];
    return hero ? QualityFiltered(hero->ItemInfos, itemQuality) : nullptr;
}

Links<ItemInfo> CardDictionary::GetCardRecommendItems(int32_t cardId, int32_t itemQuality) const {
    Ptr<CardInfo> hero = CardInfos[cardId];
    return hero ? QualityFiltered(hero->RecommendItems, itemQuality) : nullptr;
}

Links<ItemInfo> CardDictionary::GetCardEquipmentItems(int32_t cardId, int32_t cardLv, int32_t equipPart,
                                                      int32_t qualityId, bool filterLevel) const {
    Ptr<CardInfo> hero = CardInfos[cardId];
    Links<ItemInfo> part = hero ? hero->EquipItems[equipPart] : nullptr;
    Ptr<CardQuality> quality = CardQualitys[qualityId];
    // A non-null part also proves that the hero was found.
    if (!part || !quality) return nullptr;
    auto out = NewLinks<ItemInfo>();
    for (const Ptr<ItemInfo>& item : *part)
        if (item && MayWear(*item, *quality, cardLv, filterLevel)) out->push_back(item);
    return out;
}

Links<ItemInfo> CardDictionary::GetCardEquipmentRecommendItems(int32_t cardId, int32_t cardLv, int32_t equipPart,
                                                               int32_t qualityId, bool filterLevel) const {
    Ptr<CardInfo> hero = CardInfos[cardId];
    Links<ItemInfo> part = hero ? hero->EquipItems[equipPart] : nullptr;
    Ptr<CardQuality> quality = CardQualitys[qualityId];
    if (!part || !quality) return nullptr;
    // Without filterLevel the quality bound does not apply here either.
    std::unordered_set<int32_t> recommended;
    // The hero can be used without a check, as part would be null otherwise. Items are matched by
    // tid, so the two lists need not hold the same records.
    if (hero->RecommendItems)
        for (const Ptr<ItemInfo>& item : *hero->RecommendItems)
            if (item) recommended.insert(item->tid());
    auto out = NewLinks<ItemInfo>();
    // Walks the part's list, so the result follows its order and not that of the recommendations.
    for (const Ptr<ItemInfo>& item : *part)
        if (item && (!filterLevel || MayWear(*item, *quality, cardLv, true)) && recommended.contains(item->tid()))
            out->push_back(item);
    return out;
}

Ptr<ItemInfo> CardDictionary::GetCardItem(int32_t cardId) const {
    Ptr<CardInfo> hero = CardInfos[cardId];
    return hero ? hero->CardItem : nullptr;
}

}  // namespace Zentro::Glimmark::Model
