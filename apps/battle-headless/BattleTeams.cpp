/*
 * Fills a fresh director with the two sides of a battle, from a level, from an opponent's cards or
 * from made-up units that need no design data. Each loader returns an error text, empty on
 * success, and checks the enemy side before it adds a hero. Stages are handed to the director
 * last, so a refused battle never has any.
 */
#include "apps/battle-headless/BattleTeams.h"

#include <algorithm>
#include <optional>

#include "battle/director/Director.h"
#include "battle/spells/SpellInfo.h"
#include "battle/units/Member.h"
#include "battle/units/MonsterInfo.h"
#include "battle/units/Stage.h"
#include "battle/units/Team.h"
#include "model/account/UserCard.h"

namespace Zentro::Glimmark::Apps {

namespace {

// Null cards are skipped, and success is judged by the members the team ends up with, so a list
// whose cards all fail to join is refused like an empty one.
std::string AddHeroes(Director& director, const BattleTeams::Cards& heroes) {
    for (const Model::Ptr<Model::UserCard>& card : heroes)
        if (card) director.PlayerTeam()->AddMember(card);
    if (director.PlayerTeam()->Members().empty()) return "no hero can join the battle";
    return {};
}

// Cycles through the values 1 to 5: 0 gives 1, 4 gives 5, and 5 gives 1 again.
Element ElementOf(int32_t i) { return static_cast<Element>(i % 5 + 1); }

}  // namespace

// The three level errors are told apart in order: an unknown id, no stages, and stages without
// enemies. One stage with an enemy is enough, so empty stages may stand beside it.
std::string BattleTeams::LoadLevel(Director& director, const Cards& heroes, int32_t subLevelId) {
    std::optional<std::vector<Model::Ptr<Stage>>> stages = Stage::FromLevel(subLevelId);
    if (!stages) return "no such level " + std::to_string(subLevelId);
    if (stages->empty()) return "level " + std::to_string(subLevelId) + " has no stage";
    // Stages without enemies end at once: a level none of whose stages has one would be won
    // without a fight.
    if (std::none_of(stages->begin(), stages->end(),
                     [](const Model::Ptr<Stage>& s) { return !s->EnemyTeam()->Members().empty(); }))
        return "level " + std::to_string(subLevelId) + " has no enemy";
    if (std::string error = AddHeroes(director, heroes); !error.empty()) return error;
    for (Model::Ptr<Stage>& stage : *stages) director.Stages().push_back(std::move(stage));
    return {};
}

std::string BattleTeams::LoadArena(Director& director, const Cards& heroes, const Cards& opponents) {
    Model::Ptr<Stage> stage = Stage::FromPvP(opponents);
    if (stage->EnemyTeam()->Members().empty()) return "the opponent has no hero that can join";
    if (std::string error = AddHeroes(director, heroes); !error.empty()) return error;
    director.Stages().push_back(std::move(stage));
    return {};
}

// Counts below one are refused before anything is added. The units are fixed by the three counts
// alone, so equal arguments load equal teams.
std::string BattleTeams::LoadSynthetic(Director& director, int32_t heroes, int32_t stages, int32_t enemies) {
    if (heroes < 1 || stages < 1 || enemies < 1) return "a battle needs a hero, a stage and an enemy";
    for (int32_t i = 0; i < heroes; ++i) {
        auto m = std::make_shared<MonsterInfo>();
        m->Name("Hero" + std::to_string(i + 1));
        m->Element(ElementOf(i));
        m->HP(3000);
        m->PhysicsAttack(60);
        m->MagicAttack(40);
        // The gem attack: its attack plus "Damage" per gem of its element.
        auto gem = std::make_shared<SpellInfo>();
        gem->Name("Gem");
        gem->TriggerType(TriggerType::Default);
        gem->AdditionalValues().Set("Damage", StepValue(10, 0));
        m->Spells().push_back(gem);
        auto unique = std::make_shared<SpellInfo>();
        unique->Name("Nova");
        unique->TriggerType(TriggerType::Active);
        unique->AttackRange(AttackRange::All);
        unique->EnergyNeeded(30);
        unique->AdditionalValues().Set("Y", StepValue(80, 0));
        m->Spells().push_back(unique);
        director.PlayerTeam()->AddMember(m);
    }
    for (int32_t s = 0; s < stages; ++s) {
        auto stage = std::make_shared<Stage>();
        for (int32_t i = 0; i < enemies; ++i) {
            auto m = std::make_shared<MonsterInfo>();
            m->Name("Foe" + std::to_string(s + 1) + "." + std::to_string(i + 1));
            // Adding the stage shifts the elements: the first foe has 1 in the first stage and 2
            // in the second.
            m->Element(ElementOf(i + s));
            // Later stages are harder: three stages give 300, 400 and 500 hit points with attacks
            // of 20, 25 and 30.
            m->HP(static_cast<float>(300 + 100 * s));
            m->PhysicsAttack(static_cast<float>(20 + 5 * s));
            m->Spells().push_back(SpellInfo::CreateEnemyAttack(DamageType::Physics));
            stage->EnemyTeam()->AddMember(m);
        }
        director.Stages().push_back(stage);
    }
    return {};
}

}  // namespace Zentro::Glimmark::Apps
