// Hero cards and their skills, played by the loopback game server on a world of the test's own.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "model/data/Enumerations.h"
#include "tools/devserver/Inventory.h"
#include "tools/devserver/OpsTesting.h"
#include "tools/devserver/Replies.h"

namespace Zentro::Glimmark::DevServer {
namespace {

using namespace Model;

class CardOpsTest : public Testing::OpsTest {
protected:
    int32_t LevelOf(int32_t skillId) {
        for (const auto& s : *FindCard(*player.acc, 1)->cardSkills())
            if (s->skillId() == skillId) return s->skillLv();
        return 0;
    }
};

// Levels that add up past the points held are refused before they are priced: summed in 32 bits they
// wrapped below 0 and their price past the int64 range, to a batch the player "could pay".
TEST_F(CardOpsTest, ASkillBatchPastThePointsHeldIsRefusedWhole) {
    struct Case {
        const char* name;
        const char* batch;
    };
    const Case cases[] = {
        {"two levels that wrap",
         R"([{"cardId":1,"skillId":5002,"upLv":2147483647},{"cardId":1,"skillId":5001,"upLv":1640193507}])"},
        {"one level at the top", R"([{"cardId":1,"skillId":5002,"upLv":2147483647}])"},
        {"one level past the points", R"([{"cardId":1,"skillId":5002,"upLv":11}])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StateOf(Run("Card/promote_card_skill", c.batch)), static_cast<int32_t>(ErrorPathType::eptParamError));
        EXPECT_EQ(User().coin(), 1000);
        EXPECT_EQ(User().skillPt(), 10);
        EXPECT_EQ(LevelOf(5001), 1);
        EXPECT_EQ(LevelOf(5002), 1);
    }
    // A batch the player can pay still goes through: 5002 from 1 to 3 costs 150 + 200.
    ASSERT_EQ(StateOf(Run("Card/promote_card_skill", R"([{"cardId":1,"skillId":5002,"upLv":2}])")), 1);
    EXPECT_EQ(LevelOf(5002), 3);
    EXPECT_EQ(User().coin(), 650);
    EXPECT_EQ(User().skillPt(), 8);
}

// A hero id that no design hero has is no such hero, at the ends of the int range too (its soul
// stone's id was computed from it first, past the range).
TEST_F(CardOpsTest, ASummonOfAnIdNoDesignHeroHasIsNoSuchHero) {
    for (const char* id : {"2147483647", "2147480000", "-2147483648", "99"})
        EXPECT_EQ(StateOf(Run("Card/summon_user_card", std::string(R"({"cardId":)") + id + "}")),
                  static_cast<int32_t>(ErrorPathType::eptDataNoExist))
            << id;
}

// A summoned hero's star is the one whose callNumber is the hero's stone count, else star 1: hero
// 1 calls with 30 stones, star 2's number; hero 3 with 45, no star's.
TEST_F(CardOpsTest, ASummonedHeroTakesTheStarItsStoneCountCalls) {
    player.acc->UserCards()->Clear();  // a player without the heroes summoned here
    User().coin(10000);
    for (auto [hero, star] : {std::pair{1, 2}, std::pair{3, 1}}) {
        SCOPED_TRACE(hero);
        GiveItem(*player.acc, player.userId, 13000 + hero, 45);
        ASSERT_EQ(StateOf(Run("Card/summon_user_card", R"({"cardId":)" + std::to_string(hero) + "}")), 1);
        ASSERT_TRUE(FindCard(*player.acc, hero));
        EXPECT_EQ(FindCard(*player.acc, hero)->star(), star);
    }
}

}  // namespace
}  // namespace Zentro::Glimmark::DevServer
