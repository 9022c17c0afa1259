// The treasure operations of the loopback game server on a clock of the test's own.
#include <gtest/gtest.h>

#include "model/account/RespCommonList.h"
#include "model/core/LitConverter.h"
#include "model/session/TreasureObject.h"
#include "tools/devserver/OpsTesting.h"
#include "tools/devserver/Replies.h"

namespace Zentro::Glimmark::DevServer {
namespace {

using namespace Model;

constexpr int64_t kSecond = 1000;

class TreasureOpsTest : public Testing::OpsTest {
protected:
    // `isFree` is left out of the body for a purchase, so the server reads its default: chest 2
    // bought gives {"tid":2}.
    Ptr<RespCommonList<Ptr<UserItem>>> Buy(int32_t tid, bool isFree) {
        std::string body = R"({"tid":)" + std::to_string(tid) + (isFree ? R"(,"isFree":true})" : "}");
        return LitConverter::ToSimplifyObject<Ptr<RespCommonList<Ptr<UserItem>>>>(
            Run("Treasure/buy_treasure_item", body), true);
    }
    // Lists the chests anew at each call, so that the server works out the free flag and the
    // countdown for the current `now`. Null when no chest has that tid.
    Ptr<TreasureObject> Chest(int32_t tid) {
        auto list = LitConverter::ToSimplifyObject<Ptr<RespCommonList<Ptr<TreasureObject>>>>(
                        Run("Treasure/get_treasure_list"), true)
                        ->list();
        for (const auto& c : *list)
            if (c->tid() == tid) return c;
        return nullptr;
    }
};

TEST_F(TreasureOpsTest, AFreeChestOpensAgainAfterItsFreeTimeUpToItsMaximum) {
    ASSERT_TRUE(Chest(1)->isFree());
    EXPECT_EQ(Chest(2)->lastFreeSecond(), -1);
    // Each turn opens the chest, is refused a second opening at the same clock time, then waits
    // out the free time in two steps to test both sides of the boundary.
    for (int opening = 1; opening <= 5; ++opening) {
        SCOPED_TRACE(opening);
        auto got = Buy(1, true);
        ASSERT_EQ(got->state(), 1);
        ASSERT_EQ(got->list()->size(), 1u);
        EXPECT_EQ(got->list()->at(0)->itemId(), 10001);
        EXPECT_EQ(Chest(1)->buyCount(), opening);
        EXPECT_EQ(Buy(1, true)->state(), RespBase::ParamError);
        // The fifth opening uses up the maximum, so there is no countdown left to check.
        if (opening == 5) break;
        EXPECT_EQ(Chest(1)->lastFreeSecond(), 600);
        now += 599 * kSecond;
        EXPECT_FALSE(Chest(1)->isFree());
        EXPECT_EQ(Chest(1)->lastFreeSecond(), 1);
        now += kSecond;
        EXPECT_TRUE(Chest(1)->isFree());
    }
    // Six times the free time has passed, yet the chest stays shut: the maximum counts openings in
    // all and does not start again with time.
    now += 3600 * kSecond;
    EXPECT_FALSE(Chest(1)->isFree());
    EXPECT_EQ(Chest(1)->lastFreeSecond(), -1);
    EXPECT_EQ(User().coin(), 1000);
}

TEST_F(TreasureOpsTest, APurchaseIsPricedByItsDesignRow) {
    // A new player's 1000 coins and 100 crystals cover neither chest: the first costs 10000 coins,
    // the second 280 crystals. The state is the number of the design error path.
    EXPECT_EQ(Buy(1, false)->state(), 402);
    EXPECT_EQ(Buy(2, false)->state(), 403);
    // Chest 2 has no free opening, and tid 9 has no design row. Neither refusal may cost anything,
    // which the balances below confirm.
    EXPECT_EQ(Buy(2, true)->state(), RespBase::ParamError);
    EXPECT_EQ(Buy(9, false)->state(), RespBase::ParamError);
    EXPECT_EQ(User().coin(), 1000);
    EXPECT_EQ(User().crystal(), 100);

    User().crystal(300);
    auto got = Buy(2, false);
    ASSERT_EQ(got->state(), 1);
    EXPECT_EQ(got->modData()->UserInfo()->crystal(), -280);
    EXPECT_EQ(User().crystal(), 20);
    // The chest's own item, then the first of each drop row.
    std::vector<int32_t> ids;
    for (const auto& i : *got->list()) ids.push_back(i->itemId());
    EXPECT_EQ(ids, (std::vector<int32_t>{13001, 17001, 13001}));
    EXPECT_EQ(Chest(2)->buyCount(), 1);

    // Bought with coins, a free chest stays free.
    User().coin(10000);
    ASSERT_EQ(Buy(1, false)->state(), 1);
    EXPECT_EQ(User().coin(), 0);
    // A purchase leaves the free flag and the time of the last free opening alone.
    EXPECT_TRUE(Chest(1)->isFree());
}

}  // namespace
}  // namespace Zentro::Glimmark::DevServer
