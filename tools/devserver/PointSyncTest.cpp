// The client's point timers and the loopback server's regeneration agree: the servers run on a
// fixed clock that /control/time moves, the client's TimerManager on a manual clock moved by the
// same amount.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "dataengine/HttpAccountData.h"
#include "dataengine/HttpBattleLevel.h"
#include "dataengine/ManagerRoadFixture.h"
#include "dataengine/TimerManager.h"
#include "model/account/RespCommonObject.h"
#include "model/account/UserDetail.h"
#include "model/core/DateTimeHelper.h"
#include "model/session/BattleInfo.h"
#include "platform/engine/Clock.h"

namespace Zentro::Glimmark::DataEngine::Testing {
namespace {

using namespace Model;

class PointSyncTest : public ManagerRoadTest {
protected:
    static void SetUpTestSuite() {
        Platform::EngineLog::SetEcho(false);
        server_ = Platform::Testing::LoopbackProcess::Start(
            GLIM_DEVSERVER, {"--quiet", "--with-parent", "--fixed-time", "1700000000000"});
    }
    void SetUp() override {
        ManagerRoadTest::SetUp();
        StorePictures();
        ITimerManage::Register(&clientTimers);
    }

    template <class Reply, class Call>
    Ptr<Reply> Run(Call call) {
        Ptr<Reply> done;
        Ptr<RespBase> failed;
        call([&](const Ptr<Reply>& r) { done = r; }, [&](const Ptr<RespBase>& r) { failed = r; });
        EXPECT_TRUE(PumpUntil([&] { return done || failed; }));
        EXPECT_TRUE(done && done->isSuccess()) << (failed ? failed->desc() : std::string("no reply"));
        return done;
    }
    // The server's player record, read without merging it into the client's. Each read is sent at
    // a later millisecond: one of the same time would be answered as a re-send of the one before.
    Ptr<UserDetail> ServerDetail() {
        for (int i = 0; i < 1000 && DateTimeHelper::ParseNow() <= lastRead_; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        lastRead_ = DateTimeHelper::ParseNow();
        auto r = Fetch(Game() + "Account/get_user_detail", ParamHelper::getBaseParam(0));
        auto reply = LitConverter::ToSimplifyObject<Ptr<RespCommonObject<Ptr<UserDetail>>>>(r.body, true);
        return reply ? reply->obj() : nullptr;
    }
    // Both clocks on by `ms`, then a frame tick of the client's timers.
    void Wait(int64_t ms) {
        Control("time", std::to_string(ms));
        clock.AdvanceWallMs(ms);
        clientTimers.DoTimeTick();
    }

    int64_t lastRead_ = 0;
    Platform::ManualClock clock;
    TimerManager clientTimers{&clock};
};

TEST_F(PointSyncTest, AfterAWaitClientAndServerHoldTheSamePoints) {
    Ptr<RespBase> synced;
    HttpGameData::Create()->LoadUpdateData([&](const Ptr<RespBase>& r) { synced = r; }, nullptr,
                                           [&](const Ptr<RespBase>& r) { synced = r; });
    ASSERT_TRUE(PumpUntil([&] { return synced != nullptr; }) && synced->isSuccess());
    ASSERT_GT(GuestLogIn(), 0);
    ASSERT_TRUE(Run<HttpAccountData::AccReply>([](auto d, auto f) { HttpAccountData().GetAccData(d, f); }));

    // Energy and skill points spent from their limits: both periods start on the server's clock.
    auto info = std::make_shared<BattleInfo>();
    info->levelId(20001);
    info->subLevelId(20101);
    info->levelType(1);
    ASSERT_TRUE(Run<HttpBattleLevel::SessionReply>(
        [&](auto d, auto f) { HttpBattleLevel().BeginBattleLevels(info, d, f); }));
    ASSERT_TRUE(Run<RespBase>([](auto d, auto f) { HttpAccountData().ExecGmCmd("skillpt 3", d, f); }));
    const auto& client = *manager->AccInfo()->UserInfo();
    ASSERT_EQ(client.energy(), 54);
    ASSERT_EQ(client.skillPt(), 3);

    struct Step {
        int64_t ms;
        int32_t energy, skillPt;
    };
    // 17 s: three skill points; 25 min more: four energy, skill points at their limit; then past
    // the energy limit.
    for (const Step& s : {Step{17000, 54, 6}, Step{25 * 60000, 58, 10}, Step{60 * 60000, 60, 10}}) {
        SCOPED_TRACE(s.ms);
        Wait(s.ms);
        const auto server = ServerDetail();
        ASSERT_TRUE(server);
        EXPECT_EQ(client.energy(), s.energy);
        EXPECT_EQ(client.skillPt(), s.skillPt);
        EXPECT_EQ(server->energy(), client.energy());
        EXPECT_EQ(server->skillPt(), client.skillPt());
    }
}

}  // namespace
}  // namespace Zentro::Glimmark::DataEngine::Testing
