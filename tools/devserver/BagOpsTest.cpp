// The bag's experience items on heroes and its piece crafts, played by the loopback game server on a world of the test's own.
#include <gtest/gtest.h>

#include <string>

#include "model/core/LitConverter.h"
#include "tools/devserver/Inventory.h"
#include "tools/devserver/OpsTesting.h"
#include "tools/devserver/Replies.h"

namespace Zentro::Glimmark::DevServer {
namespace {

using namespace Model;

class BagOpsTest : public Testing::OpsTest {
protected:
    void SetUp() override {
        User().userLevel(3);  // heroes may grow to level 3 (450 experience)
        GiveItem(*player.acc, player.userId, 12002, 1);  // one potion: 100 experience
        auto ignored = std::make_shared<RespBase>();
        AddHero(world, player, 2, *ignored);
    }
};

TEST_F(BagOpsTest, AHeroBatchWithACountBelowOneIsRefusedWhole) {
    struct Case {
        const char* name;
        const char* batch;
    };
    const Case cases[] = {
        {"a negative count pays for another hero",
         R"([{"itemId":12002,"itemCount":5,"toId":1},{"itemId":12002,"itemCount":-4,"toId":2}])"},
        {"a negative count on the same hero", R"([{"itemId":12002,"itemCount":3,"toId":1},{"itemId":12002,"itemCount":-2,"toId":1}])"},
        {"a zero count beside a held one", R"([{"itemId":12002,"itemCount":1,"toId":1},{"itemId":12002,"itemCount":0,"toId":2}])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StateOf(Run("Bag/use_card_items", c.batch)), static_cast<int32_t>(ErrorPathType::eptParamError));
        EXPECT_EQ(HeldCount(*player.acc, 12002), 1);
        for (int32_t hero : {1, 2}) {
            EXPECT_EQ(FindCard(*player.acc, hero)->cardExp(), 0) << hero;
            EXPECT_EQ(FindCard(*player.acc, hero)->cardLv(), 1) << hero;
        }
    }
    // The one potion, used as one, gives its 100.
    ASSERT_EQ(StateOf(Run("Bag/use_card_items", R"([{"itemId":12002,"itemCount":1,"toId":2}])")), 1);
    EXPECT_EQ(FindCard(*player.acc, 2)->cardExp(), 100);
    EXPECT_EQ(HeldCount(*player.acc, 12002), 0);
}

// Counts that add up past the int range are no small sum: a batch or a craft that the bag cannot pay
// is refused whole, however its numbers wrap in 32 bits.
std::string Use(long long count, int hero) {
    return R"({"itemId":12002,"itemCount":)" + std::to_string(count) + R"(,"toId":)" + std::to_string(hero) + "}";
}

TEST_F(BagOpsTest, AHeroBatchWhoseCountsWrapToWhatIsHeldIsRefused) {
    // 2 x 2147483647 + 3 = 2^32 + 1: one potion in 32 bits.
    const std::string batch = "[" + Use(2147483647, 1) + "," + Use(2147483647, 2) + "," + Use(3, 1) + "]";
    EXPECT_NE(StateOf(Run("Bag/use_card_items", batch)), 1);
    EXPECT_EQ(HeldCount(*player.acc, 12002), 1);
    for (int32_t hero : {1, 2}) {
        EXPECT_EQ(FindCard(*player.acc, hero)->cardExp(), 0) << hero;
        EXPECT_EQ(FindCard(*player.acc, hero)->cardLv(), 1) << hero;
    }
}

TEST_F(BagOpsTest, ACraftWhoseMaterialsWrapToWhatIsHeldIsRefused) {
    // With free piece crafts, 858993460 crafts of 5 pieces need 4294967300 pieces: 4 in 32 bits.
    RowByTid(world.design->ItemInfos(), 14001)->mixCoin(0);
    GiveItem(*player.acc, player.userId, 14001, 4);
    EXPECT_NE(StateOf(Run("Bag/mix_item_debris", R"({"itemId":14001,"itemCount":858993460})")), 1);
    EXPECT_EQ(HeldCount(*player.acc, 14001), 4);
    EXPECT_EQ(HeldCount(*player.acc, 10001), 0);
    // What the bag holds still crafts.
    GiveItem(*player.acc, player.userId, 14001, 1);
    ASSERT_EQ(StateOf(Run("Bag/mix_item_debris", R"({"itemId":14001,"itemCount":1})")), 1);
    EXPECT_EQ(HeldCount(*player.acc, 10001), 1);
    EXPECT_EQ(HeldCount(*player.acc, 14001), 0);
}

}  // namespace
}  // namespace Zentro::Glimmark::DevServer
