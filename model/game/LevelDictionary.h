#pragma once
// The level group of the runtime design data.
#include <cstdint>

#include "model/game/DictionaryBase.h"
#include "model/game/LevelRecords.h"

namespace Zentro::Glimmark::Model {

class LevelDictionary : public DictionaryBase {
public:
    RecordDictionary<LevelCard> LevelCards;
    RecordDictionary<LevelInfo> LevelInfos;
    RecordDictionary<SubLevel> SubLevels;
    RecordDictionary<LevelStar> LevelStars;  // by levelStar
    RecordDictionary<LevelData> LevelDatas;
    RecordDictionary<LevelReward> LevelRewards;
    RecordDictionary<LevelTreasure> LevelTreasures;

    void RegenData(const GameData& gameData, const GameCollection* gameCollection, bool isServer) override;
    void afterLoaded() override;
};

}  // namespace Zentro::Glimmark::Model
