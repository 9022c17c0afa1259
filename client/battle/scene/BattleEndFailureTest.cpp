// A won level whose result post fails, on the whole client against the loopback servers: every
// way the post can fail ends either in the result (after Retry) or in a box whose closing leaves
// the battle, never in a finished battle with nothing to do. Each row counts the posts the server
// got.
#include <gtest/gtest.h>

#include <string>

#include "client/battle/standins/StandInBattleTest.h"

namespace {

using namespace BattleTesting;
using BattleEndFailureTest = StandInBattleTest;

TEST_F(BattleEndFailureTest, AFailedResultPostRetriesToTheResultOrLeavesWhenItsBoxCloses) {
    struct Row {
        const char* name;
        const char* op;  // null: the level's end
        const char* fault;
        bool retry;  // a retry box; its Retry brings the result
        size_t posts;
    };
    const Row rows[] = {
        {"the time request fails", "system/system_time", "http500@1", true, 1},
        {"refused with a box", nullptr, "error:1@1", false, 1},
        {"refused without an error path: the scene's box", nullptr, "state:10006@1", false, 1},
        {"a success without its result record", nullptr, "norecord@1", false, 1},
        {"a reply that is not JSON", nullptr, "notjson@1", false, 1},
        {"a retryable refusal", nullptr, "error:2@1", true, 2},
    };
    StartInTown();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Battle* battle = BeginFirstLevel();
        ASSERT_NE(battle, nullptr);
        Fault(std::string(r.op ? r.op : kLevelEnd) + "=" + r.fault);
        const size_t posts = Seen(kLevelEnd);
        battle->Win();
        ASSERT_TRUE(PumpUntil([&] {
            PutAwayGuides();
            const std::vector<PopView*> open = ViewSystem::Current()->OpenViews();
            return OpenBoxes().size() == 1 && open.back() == OpenBoxes().front() && open.back()->get_IsEnabled();
        }));
        // The box holds the battle: nothing shown or left while it is up.
        PumpUntil(
            [&] {
                PutAwayGuides();
                return false;
            },
            40);
        ASSERT_EQ(OpenBoxes().size(), 1u);
        EXPECT_EQ(Scene<Battle>(), battle);
        EXPECT_EQ(battle->ResultView(), nullptr);
        MessageBox* box = OpenBoxes().front();
        if (r.retry) {
            ASSERT_TRUE(box->ConfirmButton && box->ConfirmButton->GetNode().ActiveInHierarchy());
            ASSERT_TRUE(t->Tap(PathOf(box->ConfirmButton->GetNode())));
            WinPopView* win = ResultOf<WinPopView>(*battle);
            ASSERT_NE(win, nullptr);
            EXPECT_NE(win->result(), nullptr);
            EXPECT_EQ(Seen(kLevelEnd), posts + r.posts);
            ASSERT_TRUE(TapIn(*win, "ExitButton"));
        } else {
            EXPECT_EQ(Seen(kLevelEnd), posts + r.posts);
            box->Close();
        }
        ASSERT_TRUE(PumpUntil([&] { return Settled("Map"); }));
        EXPECT_EQ(Scene<Battle>(), nullptr);
        EXPECT_EQ(BattleContext::Current(), nullptr);
        EXPECT_EQ(Seen(kLevelEnd), posts + r.posts);
    }
}

}  // namespace
