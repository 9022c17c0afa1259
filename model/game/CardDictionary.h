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
};

}  // namespace Zentro::Glimmark::Model
