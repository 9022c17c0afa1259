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

    // Lookups answer null for an unknown stage or level. A list handed out is shared design data
    // (the stage's or level's own list, or a new one where it is filtered): callers do not change it.

    // Round below 1: all the stage's placements in download order; else a new list of that
    // round's placements by ascending orderIndex.
    Links<LevelData> GetSublevelDatas(int32_t subLevelId, int32_t round) const;
    // The stage's boss (isBoss 1) with the highest orderIndex, the first such on a tie; null when
    // the stage has none.
    Ptr<LevelData> GetSublevelBossDatas(int32_t subLevelId) const;
    Links<LevelReward> GetSublevelRewards(int32_t subLevelId) const;
    Links<SubLevel> GetSublevels(int32_t levelId) const;
    // Star count 0: all the level's chest rows; else a new list of those of that star count.
    Links<LevelTreasure> GetLevelTreasures(int32_t levelId, int32_t levelStar) const;
};

}  // namespace Zentro::Glimmark::Model
