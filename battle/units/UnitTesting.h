#pragma once
// Test support for units and spells: the test director current with the player's team and one
// enemy stage, so hits, buffs and kills run through the real director and executor.
#include "battle/director/TestBattle.h"
#include "battle/units/Member.h"
#include "battle/units/MonsterInfo.h"
#include "battle/units/Stage.h"
#include "battle/units/Team.h"

namespace Zentro::Glimmark::Testing {

class UnitBattle {
public:
    explicit UnitBattle(BattleType type = BattleType::PVE)
        : handler(std::make_shared<TestBattleHandler>()), director(TestDirector::Make(handler)) {
        director->BattleType(type);
        director->Stages().push_back(std::make_shared<Stage>());
    }
    ~UnitBattle() { director->Dispose(); }
    UnitBattle(const UnitBattle&) = delete;
    UnitBattle& operator=(const UnitBattle&) = delete;

    // The player's team is a union team; the stage's is not.
    Team& Allies() { return *director->PlayerTeam(); }
    Team& Enemies() { return *director->EnemyTeam(); }
    Member& Ally(Model::Ptr<MonsterInfo> monster) { return *Allies().AddMember(monster); }
    Member& Enemy(Model::Ptr<MonsterInfo> monster) { return *Enemies().AddMember(monster); }
    // Plays every animation asked for, also those that start meanwhile.
    void Play() { handler->cards->CompleteAll(); }

    Model::Ptr<TestBattleHandler> handler;
    Model::Ptr<TestDirector> director;
};

}  // namespace Zentro::Glimmark::Testing
