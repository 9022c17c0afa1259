#pragma once
// The hero group of the runtime design data.
#include <cstdint>

#include "model/game/CardInfo.h"
#include "model/game/DictionaryBase.h"

namespace Zentro::Glimmark::Model {

class CardDictionary : public DictionaryBase {
public:
    RecordDictionary<CardInfo> CardInfos;
    RecordDictionary<CardData> CardDatas;
    RecordDictionary<CardQuality> CardQualitys;
    RecordDictionary<CardStar> CardStars;
    RecordDictionary<CardVocation> CardVocations;
    RecordDictionary<CardUpgrade> CardUpgrades;
    RecordDictionary<CardFeature> CardFeatures;
    RecordDictionary<CardResource> CardResources;

    void RegenData(const GameData& gameData, const GameCollection* gameCollection, bool isServer) override;
    void afterLoaded() override;

    // Lookups answer null for an unknown hero. A list handed out is shared design data (the hero's
    // own list, or a new one where it is filtered): callers do not change it.

    // The hero's skills, in skill-map order.
    Links<CardSkill> GetCardSkills(int32_t cardId) const;
    // The hero's first stat row of this quality; null when it has none.
    Ptr<CardData> GetCardDatas(int32_t cardId, int32_t qualityId) const;
    // Quality 0: all the hero's quality-step materials; else those of the one quality.
    Links<QualityEvolution> GetQualityEvolution(int32_t cardId, int32_t qualityId) const;
    // Quality 0: every item the hero can wear, in download order; else the items of that quality,
    // ordered by part.
    Links<ItemInfo> GetCardItems(int32_t cardId, int32_t itemQuality) const;
    // As GetCardItems, over the items recommended for the hero.
    Links<ItemInfo> GetCardRecommendItems(int32_t cardId, int32_t itemQuality) const;
    // The items of one part that a hero of this quality (and, with filterLevel, this level) may
    // wear; null also when the hero has nothing for the part or the quality is unknown.
    Links<ItemInfo> GetCardEquipmentItems(int32_t cardId, int32_t cardLv, int32_t equipPart, int32_t qualityId,
                                          bool filterLevel) const;
    // The recommended ones among the part's items: without filterLevel of every quality, with it
    // only those GetCardEquipmentItems gives. Same nulls.
    Links<ItemInfo> GetCardEquipmentRecommendItems(int32_t cardId, int32_t cardLv, int32_t equipPart, int32_t qualityId,
                                                   bool filterLevel) const;
    // The hero's soul item.
    Ptr<ItemInfo> GetCardItem(int32_t cardId) const;
};

}  // namespace Zentro::Glimmark::Model
