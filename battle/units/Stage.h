#pragma once
// One wave of a battle: its enemy team and the layout the enemies stand in.
#include <cstdint>
#include <optional>
#include <vector>

#include "battle/units/Formation.h"
#include "battle/units/Team.h"
#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

namespace Model {
class SubLevel;
class UserCard;
}  // namespace Model

class Stage {
public:
    // The enemy team is not union.
    Stage();

    // One stage per round of the level's stage record; nothing for an unknown id.
    static std::optional<std::vector<Model::Ptr<Stage>>> FromLevel(int32_t levelId);
    static Model::Ptr<Stage> FromSubLevel(const Model::SubLevel& subLevel, int32_t round);
    // An opponent's heroes in one union team.
    static Model::Ptr<Stage> FromPvP(const std::vector<Model::Ptr<Model::UserCard>>& challengers);

    const Model::Ptr<Team>& EnemyTeam() const { return enemyTeam_; }
    // The one set, else the layout for the enemy count, kept once made; null when there is none.
    Model::Ptr<Glimmark::Formation> Formation();
    void Formation(Model::Ptr<Glimmark::Formation> v) { formation_ = std::move(v); }

private:
    Model::Ptr<Glimmark::Formation> formation_;
    Model::Ptr<Team> enemyTeam_;
};

}  // namespace Zentro::Glimmark
