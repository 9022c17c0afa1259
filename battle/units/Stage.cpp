/*
 * Builds stages out of level records or an opponent's cards, filling each enemy team through
 * Team::AddMember. A level gives one stage per round, with as many separate units per entry as its
 * card count; the formation is worked out later, on first request, from the number of enemies.
 */
#include "battle/units/Stage.h"

#include "battle/units/Member.h"
#include "battle/units/MonsterInfo.h"
#include "dataengine/DataEngineExtentions.h"
#include "model/account/UserCard.h"
#include "model/game/LevelRecords.h"

namespace Zentro::Glimmark {

using DataEngine::DataEngineExtentions;

Stage::Stage() : enemyTeam_(std::make_shared<Team>(Side::Enemy)) {}

std::optional<std::vector<Model::Ptr<Stage>>> Stage::FromLevel(int32_t levelId) {
    auto subLevel = DataEngineExtentions::GetSubLevel(levelId);
    if (!subLevel) return std::nullopt;
    std::vector<Model::Ptr<Stage>> stages;
    for (int32_t round = 1; round <= subLevel->round(); ++round) stages.push_back(FromSubLevel(*subLevel, round));
    return stages;
}

Model::Ptr<Stage> Stage::FromSubLevel(const Model::SubLevel& subLevel, int32_t round) {
    auto stage = std::make_shared<Stage>();
    auto entries = DataEngineExtentions::LevelDataList(subLevel, round);
    // Without an entry list the round still yields a stage, with an empty team.
    if (!entries) return stage;
    for (const auto& entry : *entries) {
        if (!entry) continue;
        for (int32_t i = 0; i < entry->cardCount(); ++i) {
            auto monster = MonsterInfo::FromEnemy(entry);
            // An entry without its level card is left out (FromEnemy logs it).
            if (!monster) break;
            stage->enemyTeam_->AddMember(monster);
            monster->Index(i);
        }
    }
    return stage;
}

Model::Ptr<Stage> Stage::FromPvP(const std::vector<Model::Ptr<Model::UserCard>>& challengers) {
    auto stage = std::make_shared<Stage>();
    // Done first, while the team is empty, so every hero added below grows the shared pools.
    stage->enemyTeam_->Union(true);
    for (const auto& card : challengers) stage->enemyTeam_->AddMember(card);
    return stage;
}

Model::Ptr<Glimmark::Formation> Stage::Formation() {
    // With no layout for the count, nothing is kept and the next call tries again.
    if (!formation_) formation_ = Formation::ForCount(enemyTeam_->Members().size());
    return formation_;
}

}  // namespace Zentro::Glimmark
