#pragma once
// Runtime records of the level group: a level with its stages and star chests, a stage with its
// enemy placements and drops.
#include <cstdint>

#include "model/data/GDLevelCard.h"
#include "model/data/GDLevelData.h"
#include "model/data/GDLevelInfo.h"
#include "model/data/GDLevelReward.h"
#include "model/data/GDLevelStar.h"
#include "model/data/GDLevelTreasure.h"
#include "model/data/GDSubLevel.h"
#include "model/game/RuntimeRecord.h"

namespace Zentro::Glimmark::Model {

GLIM_RUNTIME_RECORD(LevelCard, GDLevelCard);
GLIM_RUNTIME_RECORD(LevelStar, GDLevelStar);
GLIM_RUNTIME_RECORD(LevelData, GDLevelData);
GLIM_RUNTIME_RECORD(LevelReward, GDLevelReward);
GLIM_RUNTIME_RECORD(LevelTreasure, GDLevelTreasure);

class SubLevel : public GDSubLevel {
    GLIM_RECORD(SubLevel, GDSubLevel, GLIM_RUNTIME_PROPERTIES_)

public:
    Links<LevelReward> LevelRewards = NewLinks<LevelReward>();
    Links<LevelData> LevelDatas = NewLinks<LevelData>();

    // A new list of the placements of one round, by ascending orderIndex; never null.
    Links<LevelData> GetLevelDatas(int32_t round) const;
};

class LevelInfo : public GDLevelInfo {
#define LevelInfo_PROPERTIES(PROP, FIELD, GETTER) PROP(int32_t, levelType)
    GLIM_RECORD(LevelInfo, GDLevelInfo, LevelInfo_PROPERTIES)

public:
    Links<Model::SubLevel> SubLevels = NewLinks<Model::SubLevel>();
    Links<LevelTreasure> LevelTreasures = NewLinks<LevelTreasure>();
};

}  // namespace Zentro::Glimmark::Model
