// The heartbeat against the loopback servers: a silent refresh of the player's detail once the
// interval has passed, held back while a connecting view is up.
#include <gtest/gtest.h>

#include "client/ui/bridge/SyncPointOnClosed.h"
#include "client/ui/popview/PopView.h"
#include "client/ui/testing/LoopbackUiFixture.h"
#include "platform/media/Resources.h"

using namespace Platform;

namespace {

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
