// The treasure operations over real HTTP against the loopback servers: the chest list rebuilding
// the countdowns, and the chest bookkeeping after a purchase or a free opening.
#include <gtest/gtest.h>

#include <limits>

#include "dataengine/HttpUserTreasure.h"
#include "dataengine/ManagerRoadFixture.h"

namespace Zentro::Glimmark::DataEngine::Testing {
namespace {

using namespace Model;

class HttpUserTreasureTest : public ManagerRoadTest {
protected:
    void SetUp() override {
        ManagerRoadTest::SetUp();
        StorePictures();
        ASSERT_GT(GuestLogIn(), 0);
        // The design dictionaries, for the chests' free times.
        Ptr<RespBase> synced;
        HttpGameData::Create()->LoadUpdateData([&](const Ptr<RespBase>& r) { synced = r; }, nullptr,
                                               [&](const Ptr<RespBase>& r) { synced = r; });
        ASSERT_TRUE(PumpUntil([&] { return synced != nullptr; }));
        ASSERT_TRUE(synced->isSuccess());
        ASSERT_TRUE(manager->GameInfo()->Daily()->TreasureInfos[1]);
    }
    struct Bought {
        Ptr<HttpUserTreasure::ItemsReply> completed;
        Ptr<RespBase> failed;
    };
    Bought Buy(const Ptr<TreasureObject>& chest, bool isFree) {
        Bought b;
        HttpUserTreasure().BuyTreasureItem(
            chest, isFree, [&b](const auto& r) { b.completed = r; }, [&b](const auto& r) { b.failed = r; });
        EXPECT_TRUE(PumpUntil([&b] { return b.completed || b.failed; }));
        return b;
    }
    Ptr<List<Ptr<TreasureObject>>> Chests() {
        Ptr<HttpUserTreasure::TreasureListReply> got;
        HttpUserTreasure().GetTreasureList([&](const auto& r) { got = r; }, nullptr);
        EXPECT_TRUE(PumpUntil([&] { return got != nullptr; }));
        return got ? got->list() : nullptr;
    }
};

TEST_F(HttpUserTreasureTest, TheListRebuildsTheCountdownsAndAFreeOpeningEndsTheFreeState) {
    auto chests = Chests();
    ASSERT_TRUE(chests);
    ASSERT_EQ(chests->size(), 2u);
    EXPECT_EQ(timers.treasureResets, (std::vector<int64_t>{2}));
    Ptr<TreasureObject> wooden = (*chests)[0];
    ASSERT_EQ(wooden->tid(), 1);
    EXPECT_TRUE(wooden->isFree());
    EXPECT_FALSE((*chests)[1]->isFree());

    Bought free = Buy(wooden, true);
    ASSERT_TRUE(free.completed);
    JsonData sent = LastPayload("Treasure/buy_treasure_item");
    EXPECT_EQ(sent.ToJson(), R"({"isFree":true,"tid":1})");
    EXPECT_EQ(wooden->buyCount(), 1);
    EXPECT_FALSE(wooden->isFree());
    ASSERT_TRUE(free.completed->list());
    EXPECT_FALSE(free.completed->list()->empty());

    // Not free again for ten minutes, and the coins do not reach its price: both refused, nothing
    // changes.
    for (bool isFree : {true, false}) {
        Bought refused = Buy(wooden, isFree);
        ASSERT_TRUE(refused.failed) << isFree;
        EXPECT_EQ(wooden->buyCount(), 1);
    }
    Bought crystals = Buy((*chests)[1], false);
    ASSERT_TRUE(crystals.failed);
    EXPECT_EQ(crystals.failed->state(), 403);
    EXPECT_EQ((*chests)[1]->buyCount(), 0);
}

TEST_F(HttpUserTreasureTest, APaidPurchaseClearsTheFreeStateOfAChestWithAFreeTime) {
    auto wooden = std::make_shared<TreasureObject>();
    wooden->tid(1);
    wooden->isFree(true);
    wooden->buyCount(4);
    // A success the server did not book: the client's bookkeeping alone.
    Fault("Treasure/buy_treasure_item=norecord@1");
    Bought paid = Buy(wooden, false);
    ASSERT_TRUE(paid.completed);
    EXPECT_EQ(wooden->buyCount(), 5);
    EXPECT_FALSE(wooden->isFree());

    // Chest 2 has no free time: it counts, its free flag stays.
    auto crystal = std::make_shared<TreasureObject>();
    crystal->tid(2);
    crystal->isFree(true);
    Fault("Treasure/buy_treasure_item=norecord@1");
    ASSERT_TRUE(Buy(crystal, false).completed);
    EXPECT_EQ(crystal->buyCount(), 1);
    EXPECT_TRUE(crystal->isFree());
}

TEST_F(HttpUserTreasureTest, APurchaseCountAtTheTopOfTheRangeStaysThere) {
    // The count as a chest list sent it: one more purchase holds it instead of overflowing.
    auto wooden = std::make_shared<TreasureObject>();
    wooden->tid(1);
    wooden->buyCount(std::numeric_limits<int32_t>::max());
    Fault("Treasure/buy_treasure_item=norecord@1");
    ASSERT_TRUE(Buy(wooden, false).completed);
    EXPECT_EQ(wooden->buyCount(), std::numeric_limits<int32_t>::max());
}

TEST_F(HttpUserTreasureTest, AChestWithoutADesignRowKeepsItsCounts) {
    manager->GameInfo()->Daily()->TreasureInfos.Set(1, nullptr);
    auto chests = Chests();
    ASSERT_TRUE(chests && !chests->empty());
    Ptr<TreasureObject> wooden = (*chests)[0];
    ASSERT_TRUE(wooden->isFree());
    Bought free = Buy(wooden, true);
    ASSERT_TRUE(free.completed);
    EXPECT_EQ(wooden->buyCount(), 0);
    EXPECT_TRUE(wooden->isFree());
    ASSERT_TRUE(free.completed->list());
    for (const auto& item : *free.completed->list()) EXPECT_FALSE(item->isNewCard()) << item->itemId();

    // No chest: nothing is sent, and the failure delegate hears of it.
    const size_t sent = Seen("Treasure/buy_treasure_item");
    Bought none = Buy(nullptr, true);
    ASSERT_TRUE(none.failed);
    EXPECT_EQ(Seen("Treasure/buy_treasure_item"), sent);
}

}  // namespace
}  // namespace Zentro::Glimmark::DataEngine::Testing
