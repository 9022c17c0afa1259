// Counts, levels and powers that the server sends at the ends of the int range: the operations'
// local bookkeeping holds them to the range instead of overflowing (undefined behaviour, and in a
// plain build a wrapped value: a spent-out stage showing two billion attempts, a negative team power).
#include <gtest/gtest.h>

#include <climits>

#include "dataengine/DataManage.h"
#include "dataengine/HttpBattleLevel.h"
#include "dataengine/HttpUserPvp.h"
#include "dataengine/HttpUserSkill.h"
#include "model/core/LitConverter.h"
#include "model/data/DesignTableTesting.h"

namespace Zentro::Glimmark::DataEngine::Testing {
namespace {

using namespace Model;

class ServerCountsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto design = Model::Testing::FixtureCollection();
        manager.GameInfo()->RegenGameData(*design, false);
        manager.GameConfig()->ResetConst(design->System()->SystemConfigs());
        if (!manager.AccInfo()->UserInfo()) manager.AccInfo()->UserInfo(std::make_shared<UserDetail>());
    }
    // The weekday level 30001 (design sub-level 30101) as the server lists it, built.
    Ptr<SpecialLevel> Weekday(int64_t lastMaxCount, int64_t battleCount) {
        auto reply = LitConverter::ToSimplifyObject<Ptr<HttpBattleLevel::SpecialLevelsReply>>(
            R"({"state":1,"list":[{"tid":30001,"levelType":3,"lastMaxCount":)" + std::to_string(lastMaxCount) +
                R"(,"battleCount":)" + std::to_string(battleCount) + R"(,"_serverLevels":[{"tid":30101,"star":1}]}]})",
            true);
        HttpBattleLevel::RegenSpLevels(reply->list().get());
        return reply->list()->front();
    }
    DataManage manager;
};

TEST_F(ServerCountsTest, WeekdayAttemptsStayInRange) {
    struct Case {
        const char* name;
        int64_t lastMaxCount, battleCount;
        int32_t built;                       // attempts shown after the list
        int32_t afterWin, battleCountAfter;  // after one won battle
    };
    const Case cases[] = {
        {"plain", 5, 2, 3, 2, 3},
        {"limit at the bottom", INT_MIN, 1, INT_MIN, INT_MIN, 2},
        {"battles at the top", 5, INT_MAX, 5 - INT_MAX, 5 - INT_MAX - 1, INT_MAX},
        {"limit at the bottom, none fought", INT_MIN, 0, INT_MIN, INT_MIN, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ptr<SpecialLevel> level = Weekday(c.lastMaxCount, c.battleCount);
        ASSERT_EQ(level->userLevels()->size(), 1u);
        Ptr<BattleSubLevel> sub = level->userLevels()->front();
        EXPECT_EQ(sub->lastCount(), c.built);
        BattleInfo won;
        won.isWin(1);
        HttpBattleLevel::AfterBattle(sub, won, HttpBattleLevel::ResultReply());
        EXPECT_EQ(sub->lastCount(), c.afterWin);
        EXPECT_EQ(level->battleCount(), c.battleCountAfter);
    }
}

TEST_F(ServerCountsTest, TheDefenceTeamsPowerStaysInRange) {
    for (int32_t id : {3, 5}) {
        auto card = std::make_shared<UserCard>(1, id);
        card->ability(2000000000);
        manager.AccInfo()->UserCards()->Add(card);
    }
    auto own = std::make_shared<UserPvpInfo>();
    own->cards("3,5");
    HttpUserPvp::genOwerCards(own);
    EXPECT_EQ(own->userCards()->Count(), 2);
    EXPECT_EQ(own->totalAbility(), INT_MAX);
}

TEST_F(ServerCountsTest, ASkillAtTheTopLevelTakesNothing) {
    UserDetail& player = *manager.AccInfo()->UserInfo();
    player.skillPt(5);
    player.coin(1000);
    auto skill = std::make_shared<UserSkill>();
    skill->cardId(1);
    skill->skillId(2);
    skill->skillLv(INT_MAX);
    HttpUserSkill batch;
    batch.AddCardSkill(skill, 100, 1);
    EXPECT_EQ(skill->skillLv(), INT_MAX);
    EXPECT_EQ(player.coin(), 1000);
    EXPECT_EQ(player.skillPt(), 5);
    EXPECT_TRUE(batch.batch()._listSkill.empty());
}

}  // namespace
}  // namespace Zentro::Glimmark::DataEngine::Testing
