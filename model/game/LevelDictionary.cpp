/*
 * Builds the level tables from the downloaded collection and answers lookups by stage and level.
 * RegenData copies each table and hangs every child row under its parent, so the lookups find a
 * parent by id and hand out or filter its list. Parents must therefore be copied before their
 * children: levels, then stages, then the stages' rows.
 */
#include "model/game/LevelDictionary.h"

#include "model/game/GameDataUtils.h"

namespace Zentro::Glimmark::Model {

void LevelDictionary::RegenData(const GameData&, const GameCollection* gameCollection, bool) {
    const LevelCollection* c = gameCollection ? gameCollection->Level().get() : nullptr;
    // Without a collection or a level part the tables stay as they are, and on a new dictionary
    // the lookups then answer null.
    if (!c) return;
    CopyDictonary(c->LevelCards(), LevelCards);
    // The kind of a level comes from its id alone, whatever its columns say.
    CopyDictonary(c->LevelInfos(), LevelInfos, [](const Ptr<LevelInfo>& level) {
        level->levelType(static_cast<int32_t>(GameDataUtils::getLevelTypeById(level->tid())));
    });
    CopyDictonary(c->SubLevels(), SubLevels, [this](const Ptr<SubLevel>& stage) {
        // A stage naming an unknown level is left unlinked but stays in SubLevels, where its own
        // rows can still find it.
        if (Ptr<LevelInfo> level = LevelInfos[stage->levelId()]) level->SubLevels->push_back(stage);
    });
    CopyDictonary(c->LevelStars(), LevelStars);
    CopyDictonary(c->LevelDatas(), LevelDatas, [this](const Ptr<LevelData>& row) {
        if (Ptr<SubLevel> stage = SubLevels[row->subLevelId()]) stage->LevelDatas->push_back(row);
    });
    CopyDictonary(c->LevelRewards(), LevelRewards, [this](const Ptr<LevelReward>& row) {
        if (Ptr<SubLevel> stage = SubLevels[row->subLevelId()]) stage->LevelRewards->push_back(row);
    });
    CopyDictonary(c->LevelTreasures(), LevelTreasures, [this](const Ptr<LevelTreasure>& row) {
        if (Ptr<LevelInfo> level = LevelInfos[row->levelId()]) level->LevelTreasures->push_back(row);
    });
}

// Covers the same seven tables as RegenData; a table added there needs its line here as well.
void LevelDictionary::afterLoaded() {
    AfterLoaded(LevelCards);
    AfterLoaded(LevelInfos);
    AfterLoaded(SubLevels);
    AfterLoaded(LevelStars);
    AfterLoaded(LevelDatas);
    AfterLoaded(LevelRewards);
    AfterLoaded(LevelTreasures);
}

Links<LevelData> LevelDictionary::GetSublevelDatas(int32_t subLevelId, int32_t round) const {
    Ptr<SubLevel> stage = SubLevels[subLevelId];
    if (!stage) return nullptr;
    // The check for rounds below 1 belongs here, because the stage's own filter takes 0 as a real
    // round.
    return round < 1 ? stage->LevelDatas : stage->GetLevelDatas(round);
}

Ptr<LevelData> LevelDictionary::GetSublevelBossDatas(int32_t subLevelId) const {
    Ptr<SubLevel> stage = SubLevels[subLevelId];
    if (!stage || !stage->LevelDatas) return nullptr;
    Ptr<LevelData> boss;
    // The strict comparison keeps the first row on a tie: of two bosses with orderIndex 5 the
    // earlier one wins.
    for (const Ptr<LevelData>& row : *stage->LevelDatas)
        if (row && row->isBoss() == 1 && (!boss || row->orderIndex() > boss->orderIndex())) boss = row;
    return boss;
}

Links<LevelReward> LevelDictionary::GetSublevelRewards(int32_t subLevelId) const {
    Ptr<SubLevel> stage = SubLevels[subLevelId];
    return stage ? stage->LevelRewards : nullptr;
}

Links<SubLevel> LevelDictionary::GetSublevels(int32_t levelId) const {
    Ptr<LevelInfo> level = LevelInfos[levelId];
    return level ? level->SubLevels : nullptr;
}

Links<LevelTreasure> LevelDictionary::GetLevelTreasures(int32_t levelId, int32_t levelStar) const {
    Ptr<LevelInfo> level = LevelInfos[levelId];
    if (!level) return nullptr;
    // Only 0 means all rows; a negative star count is filtered like any other and normally matches
    // nothing.
    if (levelStar == 0) return level->LevelTreasures;
    auto out = NewLinks<LevelTreasure>();
    if (level->LevelTreasures)
        for (const Ptr<LevelTreasure>& row : *level->LevelTreasures)
            if (row && row->levelStar() == levelStar) out->push_back(row);
    return out;
}

}  // namespace Zentro::Glimmark::Model
