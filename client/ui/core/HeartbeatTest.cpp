// The heartbeat against the loopback servers: a silent refresh of the player's detail once the
// interval of the device's data manager has passed, held back while a connecting view is up.
#include <gtest/gtest.h>

#include "client/ui/bridge/SyncPointOnClosed.h"
#include "client/ui/popview/PopView.h"
#include "client/ui/testing/LoopbackUiFixture.h"
#include "dataengine/DataManage.h"
#include "dataengine/ParamHelper.h"
#include "model/account/ProviderManage.h"
#include "platform/media/Resources.h"

using namespace Platform;

namespace {

namespace Model = Zentro::Glimmark::Model;
namespace DataEngine = Zentro::Glimmark::DataEngine;

constexpr const char* DetailOp = "Account/get_user_detail";

using HeartbeatTest = UiTesting::LoopbackUiTest;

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

TEST_F(HeartbeatTest, ReadsTheDevicesOwnManagerMadeAfterTheSharedOne) {
    ASSERT_TRUE(GuestLogIn());
    Model::ProviderManage* pm = Model::ProviderManage::SharedInstance();
    Model::IErrorPathFinder* finder = pm->ErrorPathFinder();
    const auto userIdSource = DataEngine::ParamHelper::UserIdSource;
    {
        // Registers itself in place of the shared manager, as a device's own does.
        DataEngine::DataManage own;
        own.Persistence(store);
        own.UserId(data.UserId());
        Interval("60");
        own.GameConfig()->HeartBeatInteval(0);
        const size_t before = Seen(DetailOp);
        t.Stepper().AdvanceWallMs(61000);
        EXPECT_EQ(SettleAndCount(), before) << "the shared manager's interval was read";
        own.GameConfig()->HeartBeatInteval(60);
        EXPECT_EQ(SettleAndCount(), before + 1);
    }
    pm->ErrorPathFinder(finder);
    DataEngine::ParamHelper::UserIdSource = userIdSource;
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
