// The timed points on a world of the test's own: regeneration by the design's intervals up to the
// limit, and a spend that starts a period and tells the client its times.
#include <gtest/gtest.h>

#include "model/account/RespCommonObject.h"
#include "model/account/UserTimer.h"
#include "model/core/LitConverter.h"
#include "model/session/LevelSession.h"
#include "tools/devserver/OpsTesting.h"
#include "tools/devserver/PointClock.h"

namespace Zentro::Glimmark::DevServer {
namespace {

using namespace Model;

constexpr int64_t kMinute = 60000;

class PointClockTest : public Testing::OpsTest {};

TEST_F(PointClockTest, PointsComeOnePerIntervalFromThePeriodsStartUpToTheLimit) {
    // The fixture's constants: EngrgyTime 6 minutes, SkillTime 5 seconds, BreadTime 30 minutes.
    struct Case {
        const char* what;
        int32_t energy, skillPt, bread;  // at the period's start, `now`
        int64_t elapsed;
        int32_t energyAfter, skillAfter, breadAfter;
        int64_t energyTimeAfter;  // from `now`; -1: no period
    };
    const Case cases[] = {
        {"nothing yet", 50, 3, 9, 6 * kMinute - 1, 50, 10, 9, 0},
        {"one energy", 50, 3, 9, 6 * kMinute, 51, 10, 9, 6 * kMinute},
        {"the remainder stays", 50, 9, 9, 13 * kMinute, 52, 10, 9, 12 * kMinute},
        {"up to the limit", 50, 9, 9, 61 * kMinute, 60, 10, 10, -1},
        {"a few seconds", 50, 3, 9, 12000, 50, 5, 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int64_t start = now;
        User().energy(c.energy);
        User().skillPt(c.skillPt);
        User().bread(c.bread);
        User().energyTime(start);
        User().skillPtTime(start);
        User().breadTime(start);
        now = start + c.elapsed;
        Regenerate(world, player);
        EXPECT_EQ(User().energy(), c.energyAfter);
        EXPECT_EQ(User().skillPt(), c.skillAfter);
        EXPECT_EQ(User().bread(), c.breadAfter);
        EXPECT_EQ(User().energyTime(), c.energyTimeAfter < 0 ? 0 : start + c.energyTimeAfter);
        now = start;
    }
    // No period, nothing regenerates (a value below its limit the server set without one).
    User().energy(10);
    User().energyTime(0);
    now += 600 * kMinute;
    Regenerate(world, player);
    EXPECT_EQ(User().energy(), 10);
}

TEST_F(PointClockTest, ASpendFromTheLimitStartsAPeriodAndALaterOneKeepsIt) {
    auto begin = [&] {
        auto reply = LitConverter::ToSimplifyObject<Ptr<RespCommonObject<Ptr<LevelSession>>>>(
            Run("BattleLevel/begin_level_battle", R"({"levelId":20001,"subLevelId":20101,"levelType":1})"), true);
        EXPECT_EQ(reply->state(), 1);
        const auto& timer = reply->modData() ? reply->modData()->UserTimer() : nullptr;
        return timer ? timer->energyTime() : -1;
    };
    ASSERT_EQ(User().energy(), 60);
    const int64_t start = now;
    EXPECT_EQ(begin(), start) << "the client restarts its energy timer from the reply";
    EXPECT_EQ(User().energy(), 54);
    now += 7 * kMinute;
    Regenerate(world, player);
    EXPECT_EQ(User().energy(), 55);
    EXPECT_EQ(begin(), start + 6 * kMinute) << "the running period goes on";
    EXPECT_EQ(User().energy(), 49);
}

}  // namespace
}  // namespace Zentro::Glimmark::DevServer
