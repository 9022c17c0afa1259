/*
 * Tests shared pools, survival, formations and the stage builders. The first tests make units by
 * hand and need no tables; the StageData tests load the design fixture into the shared data
 * manager and put the saved providers back afterwards. Shared points are read both through the
 * team and through single members, since a member of a union team hands out the team's pool.
 */
#include "battle/units/Team.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "battle/units/Formation.h"
#include "battle/units/Member.h"
#include "battle/units/MonsterInfo.h"
#include "battle/units/Stage.h"
#include "dataengine/DataManage.h"
#include "model/account/ExpeditionBattleCard.h"
#include "model/account/ProviderManage.h"
#include "model/data/DesignTableTesting.h"

namespace Zentro::Glimmark {
namespace {

using Model::Ptr;

// With the default def the unit adds nothing to the defence pool.
Ptr<MonsterInfo> Unit(float hp, float def = 0) {
    auto m = std::make_shared<MonsterInfo>();
    m->Name("unit");
    m->HP(hp);
    m->DEF(def);
    return m;
}

TEST(Team, UnionPoolIsSharedAndGrowsWithNewcomers) {
    Team team(Side::Ally);
    // Union on an empty team makes pools of 0 points, which the two newcomers raise to 1000 + 600
    // and 100 + 50.
    team.Union(true);
    auto a = team.AddMember(Unit(1000, 100));
    auto b = team.AddMember(Unit(600, 50));
    ASSERT_TRUE(team.Union());
    EXPECT_FLOAT_EQ(team.HP()->MaxHP(), 1600);
    EXPECT_FLOAT_EQ(team.HP()->HPValue(), 1600);
    EXPECT_FLOAT_EQ(team.DEF()->DEFValue(), 150);

    int hpChanged = 0;
    team.HPChanged.Subscribe([&](const Team&) { ++hpChanged; });
    // Damage to b comes off the common pool, so a reads 1600 - 700 = 900 as well.
    b->HP().TakeDamage(700);
    EXPECT_FLOAT_EQ(a->HP().HPValue(), 900);
    EXPECT_EQ(&a->HP(), team.HP().get());
    EXPECT_EQ(hpChanged, 1);

    // A newcomer adds its own points without refilling the damage.
    team.AddMember(Unit(400));
    EXPECT_FLOAT_EQ(team.HP()->MaxHP(), 2000);
    EXPECT_FLOAT_EQ(team.HP()->HPValue(), 1300);

    team.Union(false);
    EXPECT_FALSE(team.Union());
    EXPECT_EQ(team.HP(), nullptr);
    // Each member falls back to its own pool, which the 700 damage never touched, so a is at its
    // full 1000 again.
    EXPECT_FLOAT_EQ(a->HP().HPValue(), 1000);
    EXPECT_FLOAT_EQ(b->DEF().DEFValue(), 50);
}

TEST(Team, DeadMembersStayButDoNotSurvive) {
    Team empty(Side::Enemy);
    EXPECT_TRUE(empty.IsAllDead());
    EXPECT_TRUE(empty.GetSurvivalMembers().empty());

    Team team(Side::Enemy);
    auto a = team.AddMember(Unit(10));
    auto b = team.AddMember(Unit(10));
    EXPECT_EQ(a->Side(), Side::Enemy);
    EXPECT_FALSE(team.IsAllDead());
    a->Die();
    ASSERT_EQ(team.GetSurvivalMembers().size(), 1u);
    EXPECT_EQ(team.GetSurvivalMembers()[0], b);
    b->Die();
    EXPECT_TRUE(team.IsAllDead());
    EXPECT_TRUE(team.GetSurvivalMembers().empty());
    EXPECT_EQ(team.Members().size(), 2u);
    // The null needs its type: a bare nullptr would fit both AddMember overloads and not compile.
    EXPECT_EQ(team.AddMember(Ptr<MonsterInfo>()), nullptr);
}

TEST(Formation, LayoutsForOneToFiveEnemies) {
    using V = Formation::Vector2;
    // Row n - 1 is the layout for n enemies.
    const std::vector<std::vector<V>> expected = {
        {{320, 376}},
        {{212, 376}, {428, 376}},
        {{212, 376}, {428, 376}, {320, 244}},
        {{212, 376}, {428, 376}, {110, 244}, {530, 244}},
        {{212, 376}, {428, 376}, {110, 244}, {530, 244}, {320, 244}},
    };
    for (size_t n = 1; n <= 5; ++n) {
        Stage stage;
        for (size_t i = 0; i < n; ++i) stage.EnemyTeam()->AddMember(Unit(1));
        auto formation = stage.Formation();
        ASSERT_NE(formation, nullptr) << n;
        EXPECT_EQ(formation->Positions(), expected[n - 1]) << n;
        // Fixed on first request.
        stage.EnemyTeam()->AddMember(Unit(1));
        // The team now has n + 1 enemies, but the stage still returns the very same layout object.
        EXPECT_EQ(stage.Formation(), formation);
    }
    Stage six;
    for (int i = 0; i < 6; ++i) six.EnemyTeam()->AddMember(Unit(1));
    // Layouts end at five enemies, and a team of none has no layout either.
    EXPECT_EQ(six.Formation(), nullptr);
    EXPECT_EQ(Stage().Formation(), nullptr);

    auto four = Formation::ForCount(4);
    // Places count from 0, so 2 is the third one; with four places, 3 is the last valid number.
    EXPECT_EQ(four->GetPosition(2).ToString(), "X: 110 Y: 244");
    EXPECT_THROW(four->GetPosition(4), std::out_of_range);
    EXPECT_THROW(four->GetPosition(-1), std::out_of_range);
}

// The stage builders read the design fixture (testdata/README.md) through the data manager.
class StageData : public ::testing::Test {
protected:
    void SetUp() override {
        auto* pm = Model::ProviderManage::SharedInstance();
        savedData_ = pm->DataManage();
        // SetUp does not replace this one itself; it is saved so that TearDown can put it back
        // whatever happens in between.
        savedFinder_ = pm->ErrorPathFinder();
        pm->DataManage(&dm());
        dm().GameInfo()->RegenGameData(*Model::Testing::FixtureCollection());
    }
    void TearDown() override {
        dm().GameInfo()->RegenGameData(Model::GameCollection());
        auto* pm = Model::ProviderManage::SharedInstance();
        pm->DataManage(savedData_);
        pm->ErrorPathFinder(savedFinder_);
    }
    static DataEngine::DataManage& dm() { return DataEngine::DataManage::SharedInstance(); }

private:
    Model::IDataManage* savedData_ = nullptr;
    Model::IErrorPathFinder* savedFinder_ = nullptr;
};

TEST_F(StageData, LevelStagesFollowRoundsAndPlacements) {
    EXPECT_FALSE(Stage::FromLevel(20199).has_value());

    auto stages = Stage::FromLevel(20101);
    ASSERT_TRUE(stages.has_value());
    ASSERT_EQ(stages->size(), 2u);
    // Round 1: the single Goblin (order 1), then the pair (order 2) with indices 0 and 1.
    const auto& first = (*stages)[0]->EnemyTeam();
    EXPECT_FALSE(first->Union());
    ASSERT_EQ(first->Members().size(), 3u);
    std::vector<int32_t> indices;
    for (const auto& m : first->Members()) indices.push_back(m->Monster()->Index());
    EXPECT_EQ(indices, (std::vector<int32_t>{0, 0, 1}));
    // Copies from one entry are separate units; sharing one would let the second index overwrite
    // the first.
    EXPECT_NE(first->Members()[1]->Monster(), first->Members()[2]->Monster());
    EXPECT_FLOAT_EQ(first->Members()[0]->HP().MaxHP(), 1000);
    // Round 2: the boss Ogre at 1.5 x 3000.
    const auto& second = (*stages)[1]->EnemyTeam();
    ASSERT_EQ(second->Members().size(), 1u);
    EXPECT_TRUE(second->Members()[0]->Monster()->IsBoss());
    EXPECT_FLOAT_EQ(second->Members()[0]->HP().HPValue(), 4500);

    // Three rounds, the first two without placements: empty teams count as all dead.
    auto three = Stage::FromLevel(20102);
    ASSERT_TRUE(three.has_value());
    ASSERT_EQ(three->size(), 3u);
    EXPECT_TRUE((*three)[0]->EnemyTeam()->IsAllDead());
    EXPECT_EQ((*three)[0]->Formation(), nullptr);
    EXPECT_EQ((*three)[2]->EnemyTeam()->Members().size(), 1u);
}

TEST_F(StageData, ExpeditionHeroesCarryTheirStateIntoTheSharedPools) {
    auto hero = std::make_shared<Model::UserCard>(7, 1);
    hero->qualityId(1);
    hero->star(1);
    hero->cardLv(5);
    // The same hero at the same quality, star and level, so both units have equal full values and
    // the sums below can be written as multiples of one.
    auto tired = std::make_shared<Model::ExpeditionBattleCard>();
    tired->cardId(1);
    tired->qualityId(1);
    tired->star(1);
    tired->cardLv(5);
    tired->cardHp(0.5f);
    tired->cardDef(0.25f);
    tired->skillEngrgy(30);

    auto stage = Stage::FromPvP({hero, tired});
    const auto& team = stage->EnemyTeam();
    ASSERT_TRUE(team->Union());
    ASSERT_EQ(team->Members().size(), 2u);
    float hp = team->Members()[0]->Monster()->HP();
    float def = team->Members()[0]->Monster()->DEF();
    ASSERT_GT(hp, 0);
    EXPECT_FLOAT_EQ(team->HP()->MaxHP(), 2 * hp);
    // Two full heroes make 2, and the tired one, at half, takes 0.5 off.
    EXPECT_FLOAT_EQ(team->HP()->HPValue(), 1.5f * hp);
    // A fraction of 0.25 left means 0.75 of one hero's defence is taken off.
    EXPECT_FLOAT_EQ(team->DEF()->DEFValue(), 2 * def - 0.75f * def);
    // Energy belongs to each member, so the other hero stays at 0.
    EXPECT_FLOAT_EQ(team->Members()[1]->Energy().Value(), 30);
    EXPECT_FLOAT_EQ(team->Members()[0]->Energy().Value(), 0);

    // A hero without its design rows is left out.
    auto unknown = std::make_shared<Model::UserCard>(7, 4);
    Team ally(Side::Ally);
    ally.Union(true);
    // The unit builder returns null for card 4, so AddMember stops before the member list changes.
    EXPECT_EQ(ally.AddMember(unknown), nullptr);
    EXPECT_TRUE(ally.Members().empty());
}

}  // namespace
}  // namespace Zentro::Glimmark
