/*
 * Drives the manager with a hand-set clock and a fake data manager, then checks the player record,
 * the timer list and the lists raised by the tick. The fixture puts the fake into the shared
 * provider before a test and restores the former one afterwards, since the manager reaches its
 * data through that provider. A typical test sets the record's values, resets timers at server
 * time T, moves the clock with At and ticks. That order matters, because a reset reads the points
 * and limits as they are at that moment.
 */
#include "dataengine/TimerManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/account/AccData.h"
#include "model/account/ProviderManage.h"
#include "model/data/GameCollection.h"
#include "model/data/GameConst.h"
#include "model/game/GameData.h"
#include "model/game/GameDataTesting.h"

namespace Zentro::Glimmark::DataEngine {
namespace {

using Model::Ptr;
using Model::Testing::Rows;
using LT = LastTimeType;
using LS = LastTimeState;

constexpr int64_t T = 1'700'000'000'000;  // the server clock at the reset
constexpr int64_t Min = 60000;

// Hands out pointers to its own members, so none of the three is null, and a test can change the
// constants or the account between two calls.
class FakeData final : public Model::IDataManage {
public:
    Model::GameConst* GameConfig() override { return &config; }
    Model::GameData* GameInfo() override { return &game; }
    Model::AccData* AccInfo() override { return &acc; }
    Model::GameConst config;
    Model::GameData game;
    Model::AccData acc;
};

class TimerManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = pm()->DataManage();
        pm()->DataManage(&data);
        // These give 360000 ms a point for energy, 30000 for skill points and 600000 for bread,
        // and 900000 ms for the arena cool-down.
        data.config.EngrgyTime(6);
        data.config.SkillTime(30);
        data.config.BreadTime(10);
        data.config.PvpTime(15);
        auto coll = std::make_shared<Model::GameCollection>();
        // Ids outside these tables, such as town 99 or chest 4, have no design row, which some
        // tests rely on.
        coll->Daily()->TownTasks(Rows<Model::GDTownTask>(R"([{"tid":1,"costTime":30},{"tid":2,"costTime":60}])"));
        coll->Daily()->TreasureInfos(Rows<Model::GDTreasureInfo>(
            R"([{"tid":1,"freeTime":600},{"tid":2,"freeTime":0},{"tid":3,"freeTime":60}])"));
        coll->regenBaseList();
        data.game.RegenGameData(*coll);
        events = timers.timerEvent().Subscribe([this](const TimerManager::TimeList& list) { raised.push_back(list); });
    }
    void TearDown() override { pm()->DataManage(previous_); }

    static Model::ProviderManage* pm() { return Model::ProviderManage::SharedInstance(); }
    // Dereferences the account's record, so it must not be called after a test has set that record
    // to null.
    Model::UserDetail& user() { return *data.acc.UserInfo(); }
    // The server clock reads `at`: the reset happened at T and the local clock moved since.
    void At(int64_t at) { clock.SetWallMs(localAtReset + (at - T)); }
    TimeInfo Timer(LT type, int32_t source) {
        for (const TimeInfo& t : timers.getTimeList())
            if (t.timeType == type && t.sourceId == source) return t;
        // A timer that is not in the list comes back with kind and state lttNone and source -1, so
        // a check for a running or ended state fails instead of crashing.
        return TimeInfo(LT::lttNone, -1);
    }

    FakeData data;
    const int64_t localAtReset = 1'600'000'000'000;  // the local clock is far from the server's
    Platform::ManualClock clock{localAtReset};
    // Declared after the clock it points to, so it is built later and destroyed earlier.
    TimerManager timers{&clock};
    std::vector<TimerManager::TimeList> raised;
    Platform::SubscriptionId events = 0;

private:
    Model::IDataManage* previous_ = nullptr;
};

TEST_F(TimerManagerTest, ServerClockFollowsTheLocalClockFromTheLastReset) {
    EXPECT_EQ(timers.getServerTime(), localAtReset);  // no server time yet: the local clock
    timers.ResetLocalTick(T);
    clock.AdvanceWallMs(1234);
    EXPECT_EQ(timers.getServerTime(), T + 1234);
}

// A reply's time is outside input: at either end of the 64-bit range the server clock, the
// countdowns and the time left are still computed (no overflow), and the clock is held to a date.
TEST_F(TimerManagerTest, AReplyTimeAtTheEndsOfTheRangeIsHeld) {
    struct Case {
        const char* name;
        int64_t replyTime;
        // The limit applies at the reset; the clock then runs on, hence the extra 1000 ms in both
        // cases.
        int64_t clockAfter;  // getServerTime a second after the reset
    };
    const Case cases[] = {
        {"the largest time", INT64_MAX, 253402300799999 + 1000},
        {"the smallest time", INT64_MIN, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto town = std::make_shared<Model::UserTown>();
        town->townId(1);
        town->taskState(2);
        town->beginTime(T);
        Model::List<Ptr<Model::UserTown>> tasks{town};
        timers.resetTownTimer(c.replyTime, &tasks);
        // A begin time of INT64_MAX lies ahead of the clock in both cases. The difference still
        // fits 64 bits because the held server time is not negative.
        timers.ResetPvpTimer(c.replyTime, INT64_MAX);
        clock.AdvanceWallMs(1000);
        EXPECT_EQ(timers.getServerTime(), c.clockAfter);
        timers.DoTimeTick();
        EXPECT_GE(timers.GetLastTime(LT::lttPvp, 0), 0);
        EXPECT_GE(timers.GetLastTime(LT::lttTownTask, 1), 0);
    }
}

// wantLeft covers the running period and wantFull adds the periods after it: at energy 5 of 10
// with 500000 ms left, 500000 + 4 * 360000 = 1940000.
struct EnergyCase {
    const char* name;
    int32_t energy, maxEnergy;
    int64_t begin;     // energyTime given to the reset
    int32_t raisedTo;  // a purchase after the reset sets this value (0: none)
    int64_t at;        // server time of the tick
    int32_t wantEnergy;
    LS wantState;
    int64_t wantLeft;  // GetLastTime(lttEnergy, 0)
    int64_t wantFull;  // getEnergyLastTime
};

class EnergyCases : public TimerManagerTest, public ::testing::WithParamInterface<EnergyCase> {};

TEST_P(EnergyCases, TickRegeneratesAndReportsTheTimeLeft) {
    const EnergyCase& c = GetParam();
    user().energy(c.energy);
    user().maxEnergy(c.maxEnergy);
    timers.ResetUserTick(T, c.begin, 0, 0);
    // Set after the reset, so the timer still counts from the old begin point: 5 + 2 = 7 is below
    // the purchased 9 and is not written.
    if (c.raisedTo) user().energy(c.raisedTo);
    At(c.at);
    timers.DoTimeTick();
    EXPECT_EQ(user().energy(), c.wantEnergy);
    EXPECT_EQ(Timer(LT::lttEnergy, 0).timeState, c.wantState);
    EXPECT_EQ(timers.GetLastTime(LT::lttEnergy, 0), c.wantLeft);
    EXPECT_EQ(timers.getEnergyLastTime(), c.wantFull);
}

// EngrgyTime 6: one point per 360000 ms.
INSTANTIATE_TEST_SUITE_P(
    Table, EnergyCases,
    ::testing::Values(EnergyCase{"TwoPeriods", 5, 10, T, 0, T + 1000000, 7, LS::lttTime, 80000, 800000},
                      EnergyCase{"ThirtySixMinutesFillsAndEnds", 5, 10, T, 0, T + 36 * Min, 10, LS::lttTerminate, 0, 0},
                      EnergyCase{"WholeIntervalLeavesAFullPeriod", 5, 10, T, 0, T + 720000, 7, LS::lttTime, 360000,
                                 360000 + 2 * 360000},
                      EnergyCase{"PurchaseAboveTheCountStays", 5, 10, T, 9, T + 1000000, 9, LS::lttTime, 80000, 80000},
                      // A begin ahead of the clock gains nothing (not minus one point) and leaves more than a period.
                      EnergyCase{"BeginAheadGainsNothing", 5, 10, T + 500000, 0, T, 5, LS::lttTime, 500000,
                                 500000 + 4 * 360000},
                      EnergyCase{"FullAtResetEnds", 10, 10, T, 0, T + 1000000, 10, LS::lttTerminate, 0, 0},
                      EnergyCase{"NoLimitEnds", 0, 0, T, 0, T + 1000000, 0, LS::lttTerminate, 0, 0},
                      // 30 days: a difference beyond 32 bits still counts 7200 periods.
                      EnergyCase{"DifferenceBeyond32Bits", 5, 10000, T - 30LL * 24 * 60 * Min, 0, T, 7205, LS::lttTime,
                                 360000, 360000 + 6LL * (10000 - 7205 - 1) * Min}),
    [](const ::testing::TestParamInfo<EnergyCase>& info) { return std::string(info.param.name); });

// 95000 ms hold 3 whole skill periods of 30000, so 1 + 3 = 4, one short of the limit of 5. Bread
// needs 600000 ms for its first point and stays at 0.
TEST_F(TimerManagerTest, SkillPointsCountSecondsAndBreadMinutes) {
    user().skillPt(1);
    user().maxSkillPt(5);
    user().bread(0);
    user().maxBread(3);
    timers.ResetUserTick(T, 0, T, T);
    EXPECT_EQ(Timer(LT::lttSkill, 0).interval, 30000);
    EXPECT_EQ(Timer(LT::lttBread, 0).interval, 10 * Min);
    At(T + 95000);
    timers.DoTimeTick();
    EXPECT_EQ(user().skillPt(), 4);
    EXPECT_EQ(user().bread(), 0);
    EXPECT_EQ(Timer(LT::lttEnergy, 0).timeType, LT::lttNone);  // energy time 0: no energy timer made
}

TEST_F(TimerManagerTest, ResetTimeOfZeroLeavesTheTimerAndItsBeginPoint) {
    user().energy(5);
    user().maxEnergy(10);
    timers.ResetUserTick(T, T, 0, 0);
    user().energy(2);  // spent in a battle whose reply carries no new energy time
    // Energy 2 of 10 still regenerates, so a time of 0 changes nothing in the timer: its begin
    // point stays 5 although the record says 2.
    timers.ResetUserTick(T + 5000, 0, 0, 0);
    timers.resetEnergyTime(-1);
    const TimeInfo t = Timer(LT::lttEnergy, 0);
    EXPECT_EQ(t.timeState, LS::lttTime);
    EXPECT_EQ(t.beginTime, T);
    EXPECT_EQ(t.beginPoint, 5);
    EXPECT_EQ(timers.getServerTime(), T + 5000);  // the clock itself was still taken
}

TEST_F(TimerManagerTest, ResetTimeOfZeroStillEndsATimerWhenNothingIsLeftToTime) {
    user().energy(50);
    user().maxEnergy(100);
    timers.ResetUserTick(T, T, 0, 0);
    // Another account loads full, with no energy time: its points are not the old period's.
    user().energy(60);
    user().maxEnergy(60);
    timers.ResetUserTick(T + 1000, 0, 0, 0);
    EXPECT_EQ(Timer(LT::lttEnergy, 0).timeState, LS::lttTerminate);
    // Twenty energy periods later. Were the first timer still running, it would reach 50 + 20 = 70
    // under its old limit of 100 and write that over the 60.
    At(T + 20 * 6 * Min);
    timers.DoTimeTick();
    EXPECT_EQ(user().energy(), 60);
}

TEST_F(TimerManagerTest, IntervalIsFixedWhenTheTimerIsCreated) {
    user().energy(1);
    user().maxEnergy(10);
    timers.resetEnergyTime(T);
    data.config.EngrgyTime(1);
    // The second reset finds the timer made by the first and renews its begin time and begin
    // point, while the interval keeps the 6 minutes read at creation.
    timers.resetEnergyTime(T + 1);
    EXPECT_EQ(Timer(LT::lttEnergy, 0).interval, 6 * Min);
}

TEST_F(TimerManagerTest, MissingPlayerRecordEndsAtResetAndSuspendsTheTick) {
    user().energy(5);
    user().maxEnergy(10);
    timers.ResetUserTick(T, T, 0, 0);
    // Keeps the record alive after the account drops it, so the test can show that it was not
    // written. More than one period passes below, which would have raised the energy to 6.
    const Ptr<Model::UserDetail> held = data.acc.UserInfo();
    data.acc.UserInfo(nullptr);
    At(T + 10 * Min);
    timers.DoTimeTick();  // no record: nothing to write, no crash
    EXPECT_EQ(Timer(LT::lttEnergy, 0).timeState, LS::lttTime);
    timers.resetEnergyTime(T);
    EXPECT_EQ(Timer(LT::lttEnergy, 0).timeState, LS::lttTerminate);
    EXPECT_EQ(held->energy(), 5);
}

TEST_F(TimerManagerTest, WhileUpdatingTheTickChangesNothingAndRaisesNothing) {
    user().energy(5);
    user().maxEnergy(10);
    timers.ResetUserTick(T, T, 0, 0);
    At(T + 20 * Min);
    timers.isUpdateTimer(true);
    timers.DoTimeTick();
    EXPECT_EQ(user().energy(), 5);
    EXPECT_TRUE(raised.empty());
    // The skipped tick cost nothing: 20 minutes hold 3 periods of 6 counted from T, so the next
    // tick gives 5 + 3 = 8.
    timers.isUpdateTimer(false);
    timers.DoTimeTick();
    EXPECT_EQ(user().energy(), 8);
    ASSERT_EQ(raised.size(), 1u);
    ASSERT_EQ(raised[0].size(), 1u);
    EXPECT_EQ(raised[0][0].timeType, LT::lttEnergy);
}

TEST_F(TimerManagerTest, StopPausesAndStartResumes) {
    user().energy(5);
    user().maxEnergy(10);
    timers.ResetUserTick(T, T, 0, 0);
    timers.StopTimerTick(LT::lttEnergy, 0);
    timers.StartTimerTick(LT::lttEnergy, 1);  // another source: not this timer
    At(T + 20 * Min);
    timers.DoTimeTick();
    EXPECT_EQ(user().energy(), 5);
    EXPECT_EQ(timers.GetLastTime(LT::lttEnergy, 0), 0);
    EXPECT_TRUE(raised.empty());
    // The begin time did not move during the pause, so the 3 points of those 20 minutes arrive at
    // once.
    timers.StartTimerTick(LT::lttEnergy, 0);
    timers.DoTimeTick();
    EXPECT_EQ(user().energy(), 8);
}

TEST_F(TimerManagerTest, TownTaskEndsOneMillisecondAfterItsCostTime) {
    auto running = std::make_shared<Model::UserTown>();
    running->townId(1);
    running->taskState(2);
    running->beginTime(T);
    auto notStarted = std::make_shared<Model::UserTown>();
    notStarted->townId(2);
    notStarted->taskState(2);
    auto done = std::make_shared<Model::UserTown>();
    done->townId(2);
    done->taskState(3);
    done->beginTime(T);
    // Of the four entries just the first gets a timer: the second has no begin time, the third is
    // already done and the last is null.
    const Model::List<Ptr<Model::UserTown>> tasks{running, notStarted, done, nullptr};
    timers.resetTownTimer(T, &tasks);
    ASSERT_EQ(timers.getTimeList().size(), 1u);
    EXPECT_EQ(Timer(LT::lttTownTask, 1).interval, 30 * Min);

    // Exactly the cost time has passed. The end test is strictly greater, so the task still runs,
    // and a remainder of 0 shows as a whole period left.
    At(T + 30 * Min);
    timers.DoTimeTick();
    EXPECT_EQ(running->taskState(), 2);
    const auto rows = timers.GetTownLastTime();
    ASSERT_EQ(rows.size(), 1u);
    // The same object as in the design data, not a copy.
    EXPECT_EQ(rows[0], data.game.Daily()->TownTasks[1]);
    EXPECT_EQ(rows[0]->lastTime(), 30 * Min);  // a whole interval passed: the period restarts

    At(T + 30 * Min + 1);
    timers.DoTimeTick();
    EXPECT_EQ(running->taskState(), 3);
    EXPECT_EQ(Timer(LT::lttTownTask, 1).timeState, LS::lttTerminate);
    EXPECT_EQ(timers.GetLastTime(LT::lttTownTask, 1), 0);
    EXPECT_TRUE(timers.GetTownLastTime().empty());

    timers.resetTownTimer(T, nullptr);
    EXPECT_TRUE(timers.getTimeList().empty());
}

TEST_F(TimerManagerTest, TownTaskWithoutItsDesignRowEndsAtTheFirstTick) {
    auto town = std::make_shared<Model::UserTown>();
    town->townId(99);
    town->taskState(2);
    // Begun 1 ms before the server clock: with an interval of 0, an elapsed time of 1 is already
    // past the end. Begun at T, the elapsed 0 would not be.
    town->beginTime(T - 1);
    const Model::List<Ptr<Model::UserTown>> tasks{town};
    timers.resetTownTimer(T, &tasks);
    EXPECT_EQ(timers.GetLastTime(LT::lttTownTask, 99), 0);
    timers.DoTimeTick();
    EXPECT_EQ(town->taskState(), 3);
}

TEST_F(TimerManagerTest, ChestTimersFollowFreeFlagDesignRowAndStartTime) {
    auto chest = [](int32_t tid, bool free, int64_t time) {
        auto c = std::make_shared<Model::TreasureObject>();
        c->tid(tid);
        c->isFree(free);
        c->treasureTime(time);
        return c;
    };
    // 1: waiting since T - 100 s of 600 s; 2: never free; 3: free now; 4: no design row.
    Model::List<Ptr<Model::TreasureObject>> chests{chest(1, false, T - 100000), chest(2, false, T), chest(3, true, T),
                                                   chest(4, false, T)};
    timers.resetTreasureTimer(T, &chests);
    // Chest 1 alone gets a timer: 600000 ms less the 100000 already waited leave 500000. Chest 3
    // has none, and an absent timer reports 0.
    ASSERT_EQ(timers.getTimeList().size(), 1u);
    EXPECT_EQ(timers.GetLastTime(LT::lttTreasure, 1), 500000);
    EXPECT_EQ(timers.GetLastTime(LT::lttTreasure, 3), 0);

    chests = {chest(3, false, 0)};  // not free, but no start time: ended
    timers.resetTreasureTimer(T, &chests);
    ASSERT_EQ(timers.getTimeList().size(), 1u);
    EXPECT_EQ(Timer(LT::lttTreasure, 3).timeState, LS::lttTerminate);
    EXPECT_EQ(timers.GetLastTime(LT::lttTreasure, 3), 0);
}

TEST_F(TimerManagerTest, ArenaCoolDownRunsFromAPositiveTimeAndIsRemovedByKind) {
    timers.ResetPvpTimer(T, 0);
    EXPECT_EQ(Timer(LT::lttPvp, 0).timeState, LS::lttTerminate);
    EXPECT_EQ(timers.GetLastTime(LT::lttPvp, 0), 0);

    timers.ResetPvpTimer(T, T - Min);
    ASSERT_EQ(timers.getTimeList().size(), 1u);
    EXPECT_EQ(timers.GetLastTime(LT::lttPvp, 0), 14 * Min);
    // The cool-down began a minute before T, so 15 minutes and 1 ms have passed, just over its
    // length.
    At(T + 14 * Min + 1);
    timers.DoTimeTick();
    EXPECT_EQ(Timer(LT::lttPvp, 0).timeState, LS::lttTerminate);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0][0].timeState, LS::lttTerminate);  // the tick that ends it still reports it

    timers.RemoveTimerTick(LT::lttPvp, 0);
    EXPECT_TRUE(timers.getTimeList().empty());
}

TEST_F(TimerManagerTest, RemoveBySourceKeepsTheOthersOfTheKind) {
    auto town = [](int32_t id) {
        auto t = std::make_shared<Model::UserTown>();
        t->townId(id);
        t->taskState(2);
        t->beginTime(T);
        return t;
    };
    const Model::List<Ptr<Model::UserTown>> tasks{town(1), town(2)};
    timers.resetTownTimer(T, &tasks);
    timers.ResetPvpTimer(T, T);
    // Takes out town 2 and leaves town 1 and the arena timer; the source of -1 further down clears
    // the rest of the kind.
    timers.RemoveTimerTick(LT::lttTownTask, 2);
    EXPECT_EQ(timers.getTimeList().size(), 2u);
    EXPECT_EQ(Timer(LT::lttTownTask, 1).sourceId, 1);
    timers.RemoveTimerTick(LT::lttTownTask, -1);
    ASSERT_EQ(timers.getTimeList().size(), 1u);
    EXPECT_EQ(timers.getTimeList()[0].timeType, LT::lttPvp);
}

// Both handlers take the manager's lock again through its getters. The mutex is not recursive, so
// a record write or an event raised inside the lock could hang here.
TEST_F(TimerManagerTest, HandlerMayCallBackIntoTheManager) {
    user().energy(5);
    user().maxEnergy(10);
    timers.ResetUserTick(T, T, 0, 0);
    int64_t seen = -1;
    auto sub = Platform::Event<const TimerManager::TimeList&>::Scoped(
        timers.timerEvent(), [&](const TimerManager::TimeList&) { seen = timers.GetLastTime(LT::lttEnergy, 0); });
    // Stays -1 if the handler does not run, so a missed notification cannot pass for a count.
    auto energySeen = -1;
    auto onEnergy = user().PropertyChanged().Subscribe(
        [&](const auto&...) { energySeen = static_cast<int>(timers.getTimeList().size()); });
    At(T + 1000000);
    timers.DoTimeTick();
    EXPECT_EQ(seen, 80000);
    EXPECT_EQ(energySeen, 1);
    // The handler refers to locals of this test while the record belongs to the fixture and
    // outlives them, so it is taken off here.
    user().PropertyChanged().Unsubscribe(onEnergy);
}

}  // namespace
}  // namespace Zentro::Glimmark::DataEngine
