// The push and share bridges on a logged-in device: the local notifications a pause schedules
// (free energy on the server's clock, energy full, town tasks, come back), none without an
// account, the start's registration by channel and the token sent after login, and the share
// reports of which only "200" completes anything.
#include "client/app/push/PushSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/app/launch/Launch.h"
#include "client/app/main/Main.h"
#include "client/app/testing/LoggedInDeviceTest.h"
#include "client/app/push/ShareSystem.h"
#include "client/ui/core/UIHooks.h"
#include "client/ui/navigation/NavigationManager.h"
#include "client/ui/views/ToastView.h"
#include "model/account/ProviderManage.h"
#include "model/account/UserTown.h"
#include "model/game/DailyRecords.h"

namespace {

namespace Model = Zentro::Glimmark::Model;
using Platform::ServiceLog;

constexpr int64_t MinuteMs = 60000;
constexpr int64_t HourMs = 60 * MinuteMs;
constexpr int64_t DayMs = 24 * HourMs;
// A local midnight on the stepper's wall clock.
constexpr int64_t Midnight = 1700006400000;

struct Scheduled {
    std::string key;
    int64_t atMs;
    std::string text;
};

class PushSystemTest : public AppTesting::LoggedInDeviceTest {
protected:
    // Logged in with the device's clock at 13:00 and the server's `serverAheadMs` ahead.
    void LoggedInAt13(int64_t serverAheadMs) {
        Start(ChannelCode::AOF);
        ASSERT_TRUE(LogIn());
        t->Stepper().SetWallMs(Midnight + 13 * HourMs);
        timers->ResetLocalTick(Midnight + 13 * HourMs + serverAheadMs);
        ASSERT_NE(PushSystem::Current(), nullptr);
    }
    // The free-energy hours of the account's level: `hours` and nothing else.
    void FreeHours(const std::vector<int32_t>& hours) {
        auto& tasks = data->GameInfo()->Daily()->DailyTasks;
        for (auto& [id, task] : tasks)
            if (task) task->reachType(0);
        int32_t id = 900;
        for (int32_t h : hours) {
            auto row = std::make_shared<Model::DailyTask>();
            row->tid(++id);
            row->reachType(1);
            row->reqLv(1);
            row->intervalBegin(h);
            tasks.Set(id, row);
        }
    }
    // What the last pause scheduled, from the service's log.
    static std::vector<Scheduled> Pause(Platform::ScreenTest& screen) {
        ServiceLog::Clear();
        screen.Stepper().Pause(true);
        std::vector<Scheduled> out;
        for (const Platform::ServiceCall& c : ServiceLog::Calls()) {
            if (c.service != "push" || c.call != "schedule") continue;
            const size_t a = c.detail.find(' '), b = c.detail.find(' ', a + 1);
            out.push_back({c.detail.substr(0, a), std::stoll(c.detail.substr(a + 1, b - a - 1)), c.detail.substr(b + 1)});
        }
        return out;
    }
    static std::vector<Scheduled> OfKind(const std::vector<Scheduled>& all, const std::string& key) {
        std::vector<Scheduled> out;
        for (const Scheduled& s : all)
            if (s.key == key) out.push_back(s);
        return out;
    }
    static int Count(const std::string& service, const std::string& call) {
        int n = 0;
        for (const Platform::ServiceCall& c : ServiceLog::Calls()) n += c.service == service && c.call == call;
        return n;
    }
};

TEST_F(PushSystemTest, FreeEnergyHoursAreMeantOnTheServersClock) {
    LoggedInAt13(30 * MinuteMs);
    FreeHours({12, 18});
    const int64_t now = Midnight + 13 * HourMs;
    const std::vector<Scheduled> all = Pause(*t);
    const std::vector<Scheduled> free = OfKind(all, PushSystem::FreeEnergyKey);
    // Today's 12 o'clock (11:30 on the device) is past; 18 o'clock is 17:30 on the device.
    ASSERT_EQ(free.size(), 13u);
    EXPECT_EQ(free[0].atMs, Midnight + 17 * HourMs + 30 * MinuteMs);
    for (int d = 1; d < 7; ++d) {
        EXPECT_EQ(free[2 * d - 1].atMs, Midnight + d * DayMs + 11 * HourMs + 30 * MinuteMs) << d;
        EXPECT_EQ(free[2 * d].atMs, Midnight + d * DayMs + 17 * HourMs + 30 * MinuteMs) << d;
    }
    EXPECT_EQ(free[0].text, PushSystem::FreeEnergyText);
    // Scheduled after the cancel, and the come-back reminder three days ahead, last.
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.back().key, PushSystem::ComeBackKey);
    EXPECT_EQ(all.back().atMs, now + 3 * DayMs);
    ASSERT_FALSE(ServiceLog::Calls().empty());
    EXPECT_EQ(ServiceLog::Calls().front().call, "cancelAll");

    // An hour outside the day is skipped; the others stay.
    FreeHours({25, -1, 18});
    EXPECT_EQ(OfKind(Pause(*t), PushSystem::FreeEnergyKey).size(), 7u);

    // The resume removes them all.
    ServiceLog::Clear();
    t->Stepper().Pause(false);
    EXPECT_EQ(Count("push", "cancelAll"), 1);
    EXPECT_EQ(Count("push", "schedule"), 0);
    EXPECT_TRUE(push.scheduled.empty());

    // Quitting schedules them as a pause does.
    ASSERT_TRUE(UIHooks::Instance().BeforeQuit);
    UIHooks::Instance().BeforeQuit();
    EXPECT_EQ(push.scheduled.size(), 8u);
    EXPECT_EQ(push.scheduled.back().first, PushSystem::ComeBackKey);
}

TEST_F(PushSystemTest, EnergyFullOnlyWhileEnergyIsMissing) {
    LoggedInAt13(0);
    FreeHours({});
    Model::UserDetail& user = *data->AccInfo()->UserInfo();
    ASSERT_GT(user.maxEnergy(), 3);

    user.energy(user.maxEnergy());
    timers->resetEnergyTime(timers->getServerTime());
    EXPECT_TRUE(OfKind(Pause(*t), PushSystem::RecoveryEnergyKey).empty());

    user.energy(user.maxEnergy() - 3);
    // Part of a period gone: the delay is truncated to whole seconds.
    timers->resetEnergyTime(timers->getServerTime() - 1500);
    const int64_t remaining = timers->getEnergyLastTime();
    ASSERT_GT(remaining, 0);
    const int64_t now = t->GetEngine().WallMs();
    const std::vector<Scheduled> energy = OfKind(Pause(*t), PushSystem::RecoveryEnergyKey);
    ASSERT_EQ(energy.size(), 1u);
    EXPECT_EQ(energy[0].atMs, now + remaining / 1000 * 1000);
    EXPECT_EQ(energy[0].text, PushSystem::RecoveryEnergyText);
}

TEST_F(PushSystemTest, EachRunningTownTaskGetsItsNotification) {
    LoggedInAt13(0);
    FreeHours({});
    const auto& rows = data->GameInfo()->Daily()->TownTasks;
    ASSERT_TRUE(rows[1] && rows[2]);
    struct Case {
        const char* name;
        int64_t secondStartedMinutesAgo;
        std::vector<std::string> names;
    };
    for (const Case& c : {Case{"two running", 10, {rows[1]->taskName(), rows[2]->taskName()}},
                          Case{"the second finished", 40, {rows[1]->taskName()}}}) {
        SCOPED_TRACE(c.name);
        auto towns = std::make_shared<Model::List<Model::Ptr<Model::UserTown>>>();
        for (auto [id, ago] : {std::pair<int32_t, int64_t>{1, 10}, {2, c.secondStartedMinutesAgo}}) {
            auto town = std::make_shared<Model::UserTown>();
            town->townId(id);
            town->taskState(2);
            town->beginTime(timers->getServerTime() - ago * MinuteMs);
            towns->push_back(town);
        }
        timers->resetTownTimer(timers->getServerTime(), towns.get());
        // The tick ends a countdown that has run out.
        timers->DoTimeTick();
        const std::vector<Scheduled> done = OfKind(Pause(*t), PushSystem::TownTaskKey);
        ASSERT_EQ(done.size(), c.names.size());
        const int64_t now = t->GetEngine().WallMs();
        for (size_t i = 0; i < done.size(); ++i) {
            EXPECT_EQ(done[i].text, c.names[i] + "任务完成，您的队伍已经返回啦~");
            EXPECT_GT(done[i].atMs, now);
        }
        // Patrol the Woods takes 90 minutes: 80 left.
        EXPECT_EQ(done[0].atMs, now + 80 * MinuteMs);
    }
}

TEST_F(PushSystemTest, NothingIsScheduledWithoutAValidAccount) {
    Start(ChannelCode::AOF);
    ASSERT_NE(PushSystem::Current(), nullptr);
    for (std::optional<bool> valid : {std::optional<bool>(), std::optional<bool>(false)}) {
        Model::ProviderManage::SharedInstance()->IsAccountValid(valid);
        EXPECT_TRUE(Pause(*t).empty());
        EXPECT_GE(Count("push", "cancelAll"), 1);
        EXPECT_TRUE(push.scheduled.empty());
        t->Stepper().Pause(false);
    }
}

TEST_F(PushSystemTest, OnlyPushChannelsRegisterAndTheTokenGoesAfterLogin) {
    struct Case {
        ChannelCode channel;
        bool registers;
    };
    for (const Case c : {Case{ChannelCode::AGPF, false}, Case{ChannelCode::AOF, true}}) {
        SCOPED_TRACE(static_cast<int>(c.channel));
        Start(c.channel);
        PushSystem* p = PushSystem::Current();
        ASSERT_NE(p, nullptr);
        t->Step(2);
        EXPECT_EQ(Count("push", "register"), c.registers ? 1 : 0);
        EXPECT_EQ(p->deviceToken(), c.registers ? push.nextToken : "");
        // The previous run's notifications go a second after the start.
        EXPECT_EQ(Count("push", "cancelAll"), 0);
        t->Stepper().StepSeconds(1.1);
        EXPECT_EQ(Count("push", "cancelAll"), 1);

        const size_t sent = Seen("Account/register_push_token");
        p->RegisterPushToken();
        Settle();
        EXPECT_EQ(Seen("Account/register_push_token"), sent + (c.registers ? 1 : 0));
    }
}

TEST_F(PushSystemTest, OnlyASuccessfulShareReportCompletes) {
    Start(ChannelCode::AGPF);
    ShareSystem* s = ShareSystem::Current();
    ASSERT_NE(s, nullptr);
    struct Case {
        const char* code;
        int runs;
    };
    for (const Case c : {Case{"200", 1}, Case{"0", 0}, Case{"", 0}}) {
        SCOPED_TRACE(c.code);
        share.nextCode = c.code;
        int runs = 0;
        ServiceLog::Clear();
        s->ShareImage("/ScreenShot.png", [&] { ++runs; });
        t->Step(3);
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(Count("share", "share"), 1);
        // A second report finds no completion kept.
        s->OnShareCallBack("200");
        EXPECT_EQ(runs, c.runs);
    }
    // The link share carries the icon.
    ServiceLog::Clear();
    share.nextCode = "200";
    s->Share("title", "https://example.invalid/", nullptr);
    ASSERT_EQ(Count("share", "share"), 1);
    EXPECT_EQ(ServiceLog::Calls().back().detail.rfind("AppIcon.png title", 0), 0u);
    // "200" without a completion: the share-success toast.
    t->Step(3);
    EXPECT_NE(t->FindText("分享成功"), nullptr);
}

}  // namespace

// The launch's completion: the token goes on push channels, the store starts on standard stores.
class LaunchCompletionTest : public AppTesting::LoggedInDeviceTest {};

TEST_F(LaunchCompletionTest, TheTokenGoesOnPushChannelsAndTheStoreStartsOnStandardStores) {
    struct Case {
        ChannelCode channel;
        bool token, store;
    };
    for (const Case c : {Case{ChannelCode::AOF, true, false}, Case{ChannelCode::AGPF, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.channel));
        DataManagerLoader::Reset();
        StartEngine([c](Platform::Engine& engine) { Launch::Register(engine, c.channel); }, Launch::SceneName);
        auto launch = [] { return dynamic_cast<Launch*>(NavigationManager::Instance().ActiveScene()); };
        ASSERT_TRUE(PumpUntil([&] { return launch() && launch()->LoginInfo() && launch()->SelectedServer(); }));
        Settle();
        const size_t tokens = Seen("Account/register_push_token");
        ServiceLog::Clear();
        launch()->StartGame();
        ASSERT_TRUE(PumpUntil([&] {
            GameScene* s = NavigationManager::Instance().ActiveScene();
            return s && s->GetNode().Name() == Main::SceneName;
        }));
        Settle();
        EXPECT_EQ(Seen("Account/register_push_token"), tokens + (c.token ? 1 : 0));
        int initialized = 0;
        for (const Platform::ServiceCall& call : ServiceLog::Calls())
            initialized += call.service == "store" && call.call == "initialize";
        EXPECT_EQ(initialized, c.store ? 1 : 0);
        data->SetCustomValue(ILaunchScene::CachedGcidKey, {}, true);
    }
}
