// The heartbeat against the loopback servers: a silent refresh of the player's detail once the
// interval has passed, held back while a connecting view is up.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "client/ui/bridge/SyncViewSystem.h"
#include "client/ui/bridge/SyncPointOnClosed.h"
#include "client/ui/popview/PopView.h"
#include "platform/media/Resources.h"
#include "client/ui/testing/UiRootFixture.h"
#include "dataengine/DataManage.h"
#include "dataengine/HttpAccountData.h"
#include "dataengine/HttpBase.h"
#include "dataengine/HttpGameCenter.h"
#include "dataengine/ParamHelper.h"
#include "dataengine/RoadTestFixture.h"
#include "dataengine/testing/MemoryPersistence.h"
#include "model/account/ProviderManage.h"
#include "model/core/LitConverter.h"
#include "model/data/GDSystemConfig.h"
#include "platform/net/testing/LoopbackProcess.h"

using namespace Platform;
using UiTesting::UiRootTest;
namespace Model = Zentro::Glimmark::Model;
namespace DataEngine = Zentro::Glimmark::DataEngine;

namespace {

constexpr const char* DetailOp = "Account/get_user_detail";

class HeartbeatTest : public UiRootTest {
protected:
    static inline std::unique_ptr<Testing::LoopbackProcess> server_;

    static void SetUpTestSuite() {
        EngineLog::SetEcho(false);
        server_ = Testing::LoopbackProcess::Start(GLIM_DEVSERVER, {"--quiet", "--with-parent"});
    }
    static void TearDownTestSuite() { server_.reset(); }

    std::unique_ptr<SyncViewSystem> bridge;
    DataEngine::DataManage& data = DataEngine::DataManage::SharedInstance();

    void SetUp() override {
        ASSERT_NE(server_, nullptr);
        UiRootTest::SetUp();
        Model::ProviderManage* pm = Model::ProviderManage::SharedInstance();
        pm->DataManage(&data);
        pm->IsAccountValid(std::nullopt);
        data.Persistence(std::make_shared<DataEngine::Testing::MemoryPersistence>());
        DataEngine::ParamHelper::ClientDeviceId = 7100001;
        DataEngine::HttpBase::ClearDuplicateTable();
        ASSERT_TRUE(DataEngine::HttpBase::CenterBaseUrl(server_->Address("center")));
        ASSERT_TRUE(DataEngine::HttpBase::AccountBaseUrl(server_->Address("game")));
        bridge = std::make_unique<SyncViewSystem>(t.GetEngine());
        bridge->Register();
        UIHooks::Instance().RefreshUserDetail = [] { DataEngine::HttpAccountData().SilentUserDetail(); };
        Interval("0");
    }
    void TearDown() override {
        bridge.reset();
        Model::ProviderManage* pm = Model::ProviderManage::SharedInstance();
        pm->DataManage(nullptr);
        pm->IsAccountValid(std::nullopt);
        data.UserId(0);
        DataEngine::ParamHelper::ClientDeviceId = 0;
        DataEngine::ParamHelper::UserIdSource = nullptr;
        UiRootTest::TearDown();
    }

    static size_t Seen(const std::string& op) {
        const std::string center = server_->Address("center");
        Model::JsonData counts = Model::LitConverter::ToObject(
            DataEngine::Testing::Fetch(center.substr(0, center.size() - 4) + "control/log?counts", std::nullopt).body);
        const Model::JsonData* n = counts.IsObject() ? counts.Find(op) : nullptr;
        return n ? static_cast<size_t>(n->IsInt() ? n->GetInt() : n->GetLong()) : 0;
    }
    // Frames with short real pauses until `done`, bounded in frames and time.
    bool PumpUntil(const std::function<bool()>& done, int frames = 1500) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (int i = 0; i < frames && std::chrono::steady_clock::now() < deadline; ++i) {
            if (done()) return true;
            t.Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    // A few frames, long enough for a request sent in them to reach the servers.
    size_t SettleAndCount() {
        for (int i = 0; i < 20; ++i) {
            t.Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return Seen(DetailOp);
    }
    void Interval(const std::string& seconds) {
        auto row = std::make_shared<Model::GDSystemConfig>();
        row->ckey("HeartBeatInteval");
        row->cvalue(seconds);
        auto rows = std::make_shared<Model::List<Model::Ptr<Model::GDSystemConfig>>>();
        rows->push_back(row);
        data.GameConfig()->ResetConst(rows);
    }
    bool GuestLogIn() {
        using DataEngine::HttpGameCenter;
        Model::Ptr<HttpGameCenter::LoginReply> login;
        HttpGameCenter().doFastLogin([&](const auto& r) { login = r; });
        if (!PumpUntil([&] { return login != nullptr; }) || !login->obj()) return false;
        Model::Ptr<HttpGameCenter::ServerReply> server;
        HttpGameCenter().loginUserServer(
            login->obj()->gameUser()->tid(), 1, [&](const auto& r) { server = r; }, nullptr);
        if (!PumpUntil([&] { return server != nullptr; }) || !server->obj()) return false;
        const int32_t userId = server->obj()->userData()->tid();
        data.UserId(userId);
        DataEngine::ParamHelper::UserIdSource = [userId] { return userId; };
        return true;
    }
};

TEST_F(HeartbeatTest, RefreshesOncePerIntervalAfterLoginAndWaitsForConnectingViews) {
    const size_t start = Seen(DetailOp);
    // Not logged in: nothing, however long.
    Interval("60");
    t.Stepper().AdvanceWallMs(61000);
    EXPECT_EQ(SettleAndCount(), start);

    ASSERT_TRUE(GuestLogIn());
    // Logged in, interval 0: nothing.
    Interval("0");
    t.Stepper().AdvanceWallMs(61000);
    const size_t loggedIn = SettleAndCount();
    EXPECT_EQ(loggedIn, start);

    // At 60 s: the time since start-up is past it, so one now, and then one per 60 s.
    Interval("60");
    EXPECT_EQ(SettleAndCount(), loggedIn + 1);
    t.Stepper().AdvanceWallMs(59000);
    EXPECT_EQ(SettleAndCount(), loggedIn + 1);
    t.Stepper().AdvanceWallMs(2000);
    EXPECT_EQ(SettleAndCount(), loggedIn + 2);

    // Under a connecting view: held; in the first frame after it closes: one.
    PopView* connecting = Root()->ShowConnectingView("");
    t.Stepper().AdvanceWallMs(61000);
    EXPECT_EQ(SettleAndCount(), loggedIn + 2);
    connecting->Close();
    EXPECT_EQ(SettleAndCount(), loggedIn + 3);
}

TEST_F(HeartbeatTest, AViewWithSyncPointsRefreshesTheRedDotsWhenItCloses) {
    ASSERT_TRUE(GuestLogIn());
    Resources::Instance().AddTemplate("PopView/Points", [](Engine&, Node& root) {
        root.AddComponent<PopView>();
        root.AddComponent<SyncPointOnClosed>();
    });
    const size_t before = Seen("Account/get_user_point");
    PopView* view = Root()->ShowView("Points");
    ASSERT_NE(view, nullptr);
    t.Step(2);
    EXPECT_EQ(Seen("Account/get_user_point"), before);
    view->Close();
    ASSERT_TRUE(PumpUntil([&] { return Seen("Account/get_user_point") == before + 1; }, 200));
    SettleAndCount();
    EXPECT_EQ(Seen("Account/get_user_point"), before + 1);
}

}  // namespace
