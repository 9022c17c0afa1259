#pragma once
// The teams of a battle the runner plays: the player's heroes against a level's stages or an arena
// opponent's heroes, read through the data engine's design data; or made-up teams of plain units
// that need no design data, for benchmarks and tests. Each answers an error text, empty when the
// battle can begin.
#include <cstdint>
#include <string>
#include <vector>

#include "model/core/Reflection.h"

namespace Zentro::Glimmark {
class Director;
namespace Model {
class UserCard;
}
}  // namespace Zentro::Glimmark

namespace Zentro::Glimmark::Apps {

class BattleTeams {
public:
    using Cards = std::vector<Model::Ptr<Model::UserCard>>;

    // Heroes whose design rows are missing stay out; a battle without any hero is refused.
    static std::string LoadLevel(Director& director, const Cards& heroes, int32_t subLevelId);
    static std::string LoadArena(Director& director, const Cards& heroes, const Cards& opponents);
    // `heroes` units of each element in turn against `stages` waves of `enemies` units each.
    static std::string LoadSynthetic(Director& director, int32_t heroes, int32_t stages, int32_t enemies);
};

}  // namespace Zentro::Glimmark::Apps
