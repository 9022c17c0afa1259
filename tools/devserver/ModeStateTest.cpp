// The counts of a day (arena battles, weekday levels) on the loopback game server, on a world of the test's own.
#include <gtest/gtest.h>

#include "model/account/RespCommonObject.h"
#include "model/core/LitConverter.h"
#include "model/session/LevelSession.h"
#include "tools/devserver/OpsTesting.h"

namespace Zentro::Glimmark::DevServer {
namespace {

using namespace Model;

constexpr int64_t kDay = 86400000;

class ModeStateTest : public Testing::OpsTest {
protected:
    void SetUp() override { now = 1700006400000; }  // 00:00 UTC
    int32_t Arena() { return StateOf(Run("Pvp/begin_pvp_battle", R"({"battleId":999})")); }
    // A won battle on the weekday sub-level; the begin's state when it is refused.
    int32_t Mine() {
        auto begun = LitConverter::ToSimplifyObject<Ptr<RespCommonObject<Ptr<LevelSession>>>>(
            Run("BattleLevel/begin_level_battle", R"({"subLevelId":30101})"), true);
        if (begun->state() != 1) return begun->state();
        return StateOf(Run("BattleLevel/end_level_battle",
                           R"({"token":")" + begun->obj()->token() + R"(","isWin":1,"hpRate":1})"));
    }
};

TEST_F(ModeStateTest, TheArenaAndWeekdayCountsStartAgainOnANewDay) {
    User().userLevel(15);
    User().energy(1000);
    struct Case {
        const char* name;
        std::function<int32_t()> fight;
        int32_t perDay;
    };
    const Case cases[] = {{"arena", [this] { return Arena(); }, 5}, {"weekday level", [this] { return Mine(); }, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        now = 1700006400000;
        for (int32_t i = 0; i < c.perDay; ++i) ASSERT_EQ(c.fight(), 1) << i;
        EXPECT_EQ(c.fight(), 410);
        now += kDay - 1;  // 23:59:59.999 the same day
        EXPECT_EQ(c.fight(), 410);
        now += 1;
        for (int32_t i = 0; i < c.perDay; ++i) ASSERT_EQ(c.fight(), 1) << "next day " << i;
        EXPECT_EQ(c.fight(), 410);
    }
}

}  // namespace
}  // namespace Zentro::Glimmark::DevServer
