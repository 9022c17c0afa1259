/*
 * Checks how DailyDictionary files rows, links them to parents and answers lookups. Most tests
 * fill a whole GameData from the shared fixture or from a few JSON rows, and one builds the
 * dictionary alone. Results are compared as lists of tids, which also fixes their order. Where a
 * getter must return the parent's own list, or a link must share the filed record, pointers are
 * compared instead. The client and server builds have a test each, because some links exist on a
 * server only.
 */
#include "model/game/DailyDictionary.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "model/core/LitConverter.h"
#include "model/data/DesignTableTesting.h"
#include "model/game/GameData.h"
#include "model/game/GameDataTesting.h"

namespace Zentro::Glimmark::Model {
namespace {

using Testing::Ids;
using Testing::Rows;
using Testing::Tids;

TEST(DailyDictionary, LinksTheFixtureRowsToTheirParents) {
    GameData data;
    // The dictionary read below is held by data, so data has to outlive the reference.
    data.RegenGameData(*Testing::FixtureCollection());
    const DailyDictionary& daily = *data.Daily();

    EXPECT_EQ(daily.VipPrivileges.Count(), 4u);
    // Counts cover the filed rows, linked or not: one of these four rewards has no owner.
    EXPECT_EQ(daily.TaskItems.Count(), 4u);
    EXPECT_EQ(daily.TaskStorys.Count(), 3u);
    EXPECT_EQ(daily.PayInfos.Count(), 2u);
    EXPECT_EQ(daily.TownQualitys.Count(), 2u);

    // VIP levels are filed by vip (tid 2 holds vip 1), and take their gift rows.
    ASSERT_TRUE(daily.VipPrivileges[0] && daily.VipPrivileges[3]);
    EXPECT_EQ(daily.VipPrivileges[1]->tid(), 2);
    // Levels start at 0, so the row count 4 is not itself a level, and a missing key reads as
    // null.
    EXPECT_EQ(daily.VipPrivileges[4], nullptr);
    // A level without gifts has an empty list, not a null one.
    EXPECT_TRUE(daily.VipPrivileges[0]->PayItems->empty());
    EXPECT_EQ(Tids(daily.VipPrivileges[1]->PayItems), Ids{1});
    EXPECT_EQ(Tids(daily.VipPrivileges[3]->PayItems), Ids{3});
    // A gift row is an item entry, so the VIP view lists it as one.
    Ptr<IItemInfo> gift = std::dynamic_pointer_cast<IItemInfo>((*daily.VipPrivileges[3]->PayItems)[0]);
    // The cast gives null if the row does not implement the interface, so this must stop the test
    // before gift is used.
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->itemId(), (*daily.VipPrivileges[3]->PayItems)[0]->itemId());
    EXPECT_EQ(gift->itemCount(), (*daily.VipPrivileges[3]->PayItems)[0]->itemCount());

    EXPECT_EQ(Tids(daily.PayProducts[2]->ProductItems), Ids{2});
    EXPECT_EQ(Tids(daily.TreasureInfos[2]->TreasureItems), (Ids{2, 3}));
    // Equal pointers show that the link shares the filed record and does not clone it.
    EXPECT_EQ(daily.TreasureInfos[2]->TreasureItems->at(0), daily.TreasureItems[2]);

    // Rewards of quests, achievements, daily tasks and town-hall tasks: the parents' own lists.
    EXPECT_EQ(Tids(daily.GetTaskItem(50001)), (Ids{1, 2}));
    // Compares the list objects, not their contents: an equal copy would fail here.
    EXPECT_EQ(daily.GetTaskItem(50001), daily.TaskInfos[50001]->RewardItems);
    EXPECT_EQ(Tids(daily.GetTaskItem(55001)), Ids{3});
    EXPECT_EQ(daily.GetTaskItem(55001), daily.Achievements[55001]->RewardItems);
    // Quest 50002 exists but has no rewards, so its list is there and empty, while id 1, neither
    // quest nor achievement, gives null.
    ASSERT_TRUE(daily.GetTaskItem(50002));
    EXPECT_TRUE(daily.GetTaskItem(50002)->empty());
    EXPECT_EQ(daily.GetTaskItem(1), nullptr);
    EXPECT_EQ(daily.GetDailyTaskItem(2), daily.DailyTasks[2]->DailyTaskItems);
    EXPECT_EQ(Tids(daily.GetDailyTaskItem(2)), (Ids{2, 3}));
    EXPECT_EQ(daily.GetTownItems(1), daily.TownTasks[1]->TownItems);
    EXPECT_EQ(Tids(daily.GetTownItems(2)), Ids{2});
    // An unknown town-hall task gives null, unlike an unknown daily task, which gives an empty
    // list.
    EXPECT_EQ(daily.GetTownItems(3), nullptr);
    EXPECT_EQ(daily.TownTasks[1]->lastTime(), 0);
    // The reward row with taskId 0 is filed but linked nowhere.
    ASSERT_TRUE(daily.TaskItems[4]);

    // Story 1 was downloaded as index 2, 1.
    EXPECT_EQ(Tids(daily.TaskStoryList[1]), (Ids{2, 1}));
    EXPECT_EQ(Tids(daily.TaskStoryList[2]), Ids{3});
    EXPECT_EQ(daily.TaskStoryList[3], nullptr);
    // The story list was sorted as a copy, yet its entries are still the filed records.
    EXPECT_EQ(daily.TaskStoryList[1]->at(0), daily.TaskStorys[2]);
}

// The energy purchase of the fixture, "n*10+50": two bought, three more cost the 3rd to 5th.
TEST(DailyDictionary, PurchasePricesOfTheFixtureSumTheOrdinalsBought) {
    GameData data;
    data.RegenGameData(*Testing::FixtureCollection());
    const Ptr<BuyConfig> energy = data.Daily()->BuyConfigs[1];
    ASSERT_TRUE(energy);
    // The first argument is the number already bought, so the sum starts at ordinal 3: 3*10+50 =
    // 80, then 90 and 100, 270 in all. PriceOf takes the ordinal itself, so 6 gives 110.
    EXPECT_EQ(energy->TotalPrice(2, 3), 80 + 90 + 100);
    EXPECT_EQ(energy->PriceOf(2 + 3 + 1), 110);  // the next price shown
    EXPECT_EQ(energy->TotalPrice(0, 1), 60);     // the first purchase
}

TEST(DailyDictionary, ServerOnlyLinksStayEmptyOnTheClient) {
    GameData data;
    // The last argument is isServer. The rows are the same ones the server test links, so the
    // empty lists below come from the flag and not from missing data.
    data.RegenGameData(*Testing::FixtureCollection(), false);
    const DailyDictionary& daily = *data.Daily();

    for (int32_t action : {102, 10008}) {
        SCOPED_TRACE(action);
        ASSERT_TRUE(daily.GetTaskByAction(action, 0));
        EXPECT_TRUE(daily.GetTaskByAction(action, 0)->empty());
        // A positive value takes the filtering path, which gives a new empty list here; value 0
        // returns the action's own empty list.
        EXPECT_TRUE(daily.GetDailyTaskByAction(action, 3)->empty());
        EXPECT_TRUE(daily.GetAchievementByAction(action, 0)->empty());
    }
    // An unknown action gives null even on a client, so it can still be told from a known one
    // without tasks.
    EXPECT_EQ(daily.GetTaskByAction(999, 0), nullptr);
    EXPECT_EQ(daily.GetDailyTaskByAction(999, 3), nullptr);
    EXPECT_EQ(daily.GetAchievementByAction(999, 0), nullptr);
    for (const auto& [shopType, shop] : data.System()->ShopConfigs) EXPECT_TRUE(shop->ShopItems->empty()) << shopType;
    // The shop rows are filed on a client too; just their links to the shops are left out.
    EXPECT_EQ(daily.ShopItems.Count(), 2u);
}

TEST(DailyDictionary, AServerBuildLinksTasksToActionsAndItemsToShops) {
    GameData data;
    data.RegenGameData(*Testing::FixtureCollection(), true);
    const DailyDictionary& daily = *data.Daily();

    // actionValue 0 or less: the action's own list; else a new filtered list.
    EXPECT_EQ(daily.GetTaskByAction(102, 0), daily.TaskActions[102]->TaskInfos);
    EXPECT_EQ(daily.GetTaskByAction(102, -1), daily.TaskActions[102]->TaskInfos);
    EXPECT_EQ(Tids(daily.GetTaskByAction(102, 0)), Ids{50001});
    EXPECT_EQ(Tids(daily.GetTaskByAction(10008, 0)), Ids{50002});
    Links<TaskInfo> matching = daily.GetTaskByAction(102, 20101);
    EXPECT_EQ(Tids(matching), Ids{50001});
    // The filter keeps the action's single task, so the contents are equal, but the list is a new
    // one: adding to it does not touch the action.
    EXPECT_NE(matching, daily.TaskActions[102]->TaskInfos);
    // No task of action 102 has value 5, yet the action is known, so the result is an empty list
    // and not null.
    ASSERT_TRUE(daily.GetTaskByAction(102, 5));
    EXPECT_TRUE(daily.GetTaskByAction(102, 5)->empty());

    EXPECT_EQ(Tids(daily.GetDailyTaskByAction(102, 0)), Ids{2});
    // Daily task 2 has actionValue 3, so it passes the filter for 3 and fails the one for 4.
    EXPECT_EQ(Tids(daily.GetDailyTaskByAction(102, 3)), Ids{2});
    EXPECT_TRUE(daily.GetDailyTaskByAction(102, 4)->empty());
    // Achievement 55001 counts action 10001, which is no action row.
    EXPECT_EQ(Tids(daily.GetAchievementByAction(10008, 0)), Ids{55002});
    EXPECT_EQ(Tids(daily.GetAchievementByAction(10008, 3)), Ids{55002});
    EXPECT_TRUE(daily.GetAchievementByAction(102, 0)->empty());
    // Achievement 55001 finds no parent, so it is filed without a link and its action still reads
    // as null.
    EXPECT_EQ(daily.GetAchievementByAction(10001, 0), nullptr);

    const SystemDictionary& system = *data.System();
    // These lists belong to the system group, though the rows that fill them come from the daily
    // part.
    EXPECT_EQ(Tids(system.ShopConfigs[1]->ShopItems), Ids{1});
    EXPECT_EQ(Tids(system.ShopConfigs[3]->ShopItems), Ids{2});
    EXPECT_EQ(system.ShopConfigs[3]->ShopItems->at(0), daily.ShopItems[2]);
}

TEST(DailyDictionary, AQuestTakesTheRewardsOfAnAchievementWithItsId) {
    GameCollection collection;
    DailyCollection& c = *collection.Daily();
    // Id 7 is both a quest and an achievement, 8 a quest only, 9 an achievement only, and 6 is
    // neither.
    c.TaskInfos(Rows<GDTaskInfo>(R"([{"tid":7},{"tid":8}])"));
    c.Achievements(Rows<GDAchievement>(R"([{"tid":7},{"tid":9}])"));
    c.TaskItems(Rows<GDTaskItem>(R"([
        {"tid":1,"taskId":7},{"tid":2,"taskId":9},{"tid":3,"taskId":0},{"tid":4,"taskId":-7},
        {"tid":5,"taskId":6},{"tid":6,"taskId":7}])"));
    GameData data;
    data.RegenGameData(collection);
    const DailyDictionary& daily = *data.Daily();

    // Rewards 1 and 6 both name id 7 and keep their download order.
    EXPECT_EQ(Tids(daily.GetTaskItem(7)), (Ids{1, 6}));
    EXPECT_EQ(daily.GetTaskItem(7), daily.TaskInfos[7]->RewardItems);
    // The quest took both rows, so the achievement with the same id gets none.
    EXPECT_TRUE(daily.Achievements[7]->RewardItems->empty());
    EXPECT_EQ(Tids(daily.GetTaskItem(9)), Ids{2});
    EXPECT_TRUE(daily.GetTaskItem(8)->empty());
    // Id 6 is named by reward 5 but has no owner, and 0 and -7 are turned away before any lookup,
    // so all three give null.
    for (int32_t miss : {0, -7, 6}) EXPECT_EQ(daily.GetTaskItem(miss), nullptr) << miss;
    EXPECT_EQ(daily.TaskItems.Count(), 6u);
}

TEST(DailyDictionary, RowsOfUnknownParentsAreFiledButLinkedNowhere) {
    GameCollection collection;
    DailyCollection& c = *collection.Daily();
    // Action 5 has no row, so the server's attempt to link this task meets a null parent and adds
    // nothing.
    c.DailyTasks(Rows<GDDailyTask>(R"([{"tid":1,"actionId":5}])"));
    // The first item names a missing task 2 and the second the existing task 1, so one build
    // covers both cases.
    c.DailyTaskItems(Rows<GDDailyTaskItem>(R"([{"tid":1,"dailyTaskId":2},{"tid":2,"dailyTaskId":1}])"));
    c.PayProducts(Rows<GDPayProduct>(R"([{"tid":1}])"));
    c.ProductItems(Rows<GDProductItem>(R"([{"tid":1,"productId":3}])"));
    c.TreasureItems(Rows<GDTreasureItem>(R"([{"tid":1,"treasureId":1}])"));
    c.TownTasks(Rows<GDTownTask>(R"([{"tid":4}])"));
    c.TownItems(Rows<GDTownItem>(R"([{"tid":1,"townId":5}])"));
    c.PayItems(Rows<GDPayItem>(R"([{"tid":1,"payId":2}])"));
    c.ShopItems(Rows<GDShopItem>(R"([{"tid":1,"shopType":1}])"));
    // A server build without the action and shop rows.
    collection.System()->ShopConfigs(nullptr);
    GameData data;
    data.RegenGameData(collection, true);
    const DailyDictionary& daily = *data.Daily();

    EXPECT_EQ(Tids(daily.GetDailyTaskItem(1)), Ids{2});
    EXPECT_TRUE(daily.PayProducts[1]->ProductItems->empty());
    EXPECT_TRUE(daily.TownTasks[4]->TownItems->empty());
    // Two daily task items and one row in each of the other five dictionaries make 7: a missing
    // parent drops no row.
    EXPECT_EQ(daily.DailyTaskItems.Count() + daily.ProductItems.Count() + daily.TreasureItems.Count() +
                  daily.TownItems.Count() + daily.PayItems.Count() + daily.ShopItems.Count(),
              7u);

    // An unknown daily task gives a new empty list each time; an unknown town-hall task null.
    Links<DailyTaskItem> first = daily.GetDailyTaskItem(9);
    Links<DailyTaskItem> second = daily.GetDailyTaskItem(9);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->empty());
    // The empty lists are separate objects, so what one caller adds does not show up for the next.
    EXPECT_NE(first, second);
    EXPECT_EQ(daily.GetTownItems(5), nullptr);
}

TEST(DailyDictionary, StoryLinesAreOrderedByIndexWithinEachStory) {
    GameCollection collection;
    // Story 4 arrives with indexes 3, 1, 2, 1 mixed with other stories, and two rows have a
    // storyId that is not positive.
    collection.Daily()->TaskStorys(Rows<GDTaskStory>(R"([
        {"tid":1,"storyId":4,"storyIndex":3},
        {"tid":2,"storyId":4,"storyIndex":1},
        {"tid":3,"storyId":0,"storyIndex":1},
        {"tid":4,"storyId":4,"storyIndex":2},
        {"tid":5,"storyId":-1,"storyIndex":1},
        {"tid":6,"storyId":6,"storyIndex":5},
        {"tid":7,"storyId":4,"storyIndex":1},
        {"tid":8,"storyId":6,"storyIndex":5}])"));
    GameData data;
    data.RegenGameData(collection);
    const DailyDictionary& daily = *data.Daily();

    // Equal indexes keep download order.
    EXPECT_EQ(Tids(daily.TaskStoryList[4]), (Ids{2, 7, 4, 1}));
    EXPECT_EQ(Tids(daily.TaskStoryList[6]), (Ids{6, 8}));
    EXPECT_EQ(daily.TaskStoryList.Count(), 2u);
    // Asks for the key itself, because a lookup giving null would not show whether an entry had
    // been made.
    EXPECT_FALSE(daily.TaskStoryList.ContainsKey(0));
    EXPECT_FALSE(daily.TaskStoryList.ContainsKey(-1));
    // Lines without a valid story are left out of TaskStoryList but remain in TaskStorys.
    EXPECT_EQ(daily.TaskStorys.Count(), 8u);
}

TEST(DailyDictionary, ARepeatedVipLevelKeepsTheLaterRowWithEveryGift) {
    GameCollection collection;
    // Setting the gifts before the levels changes nothing: this only fills the collection, and
    // RegenData decides the order of the copies.
    collection.Daily()->PayItems(Rows<GDPayItem>(R"([{"tid":1,"payId":2},{"tid":2,"payId":2},{"tid":3,"payId":1}])"));
    collection.Daily()->VipPrivileges(Rows<GDVipPrivilege>(R"([
        {"tid":1,"vip":1},{"tid":2,"vip":2,"sweepCount":3},{"tid":3,"vip":2,"sweepCount":5}])"));
    GameData data;
    data.RegenGameData(collection);
    const DailyDictionary& daily = *data.Daily();

    // Three rows but two levels: tid 3 replaces tid 2 under vip 2.
    ASSERT_EQ(daily.VipPrivileges.Count(), 2u);
    EXPECT_EQ(daily.VipPrivileges[2]->tid(), 3);
    EXPECT_EQ(daily.VipPrivileges[2]->sweepCount(), 5);
    // Had the gifts been linked while the levels were being copied, they could have gone to the
    // replaced row; both are on the kept one.
    EXPECT_EQ(Tids(daily.VipPrivileges[2]->PayItems), (Ids{1, 2}));
    EXPECT_EQ(Tids(daily.VipPrivileges[1]->PayItems), Ids{3});
}

TEST(DailyDictionary, AnAbsentPartOrSystemGroupLeavesNoLinkToFollow) {
    GameCollection collection;
    collection.Daily()->TaskStorys(Rows<GDTaskStory>(R"([{"tid":1,"storyId":1}])"));
    // The null entry must be skipped before the link callback runs, since the callback reads
    // shopType from the row.
    collection.Daily()->ShopItems(Rows<GDShopItem>(R"([null,{"tid":1,"shopType":1}])"));
    // Built alone, as a server, before any system group exists.
    DailyDictionary alone;
    // The empty GameData has no system group, so even a server build makes no shop link. The
    // temporary lives until the call ends.
    alone.RegenData(GameData(), &collection, true);
    alone.afterLoaded();
    EXPECT_EQ(alone.ShopItems.Count(), 1u);
    // Stories need no other group, so their lists are built as usual.
    EXPECT_EQ(Tids(alone.TaskStoryList[1]), Ids{1});

    // Now the whole daily part is gone, and RegenData returns before its first copy; the
    // dictionary itself still exists and can be asked.
    collection.Daily(nullptr);
    GameData data;
    data.RegenGameData(collection, true);
    const DailyDictionary& daily = *data.Daily();
    // Counts are unsigned, so a sum of 0 means that each of them is 0.
    EXPECT_EQ(daily.VipPrivileges.Count() + daily.TaskStorys.Count() + daily.TaskStoryList.Count() +
                  daily.ShopItems.Count() + daily.PayItems.Count(),
              0u);
    EXPECT_EQ(daily.GetTaskItem(1), nullptr);
    // On empty dictionaries this is the one getter that gives a list; the others give null.
    EXPECT_TRUE(daily.GetDailyTaskItem(1)->empty());
    EXPECT_EQ(daily.GetTownItems(1), nullptr);
    EXPECT_EQ(daily.GetTaskByAction(1, 0), nullptr);
    EXPECT_EQ(daily.GetDailyTaskByAction(1, 1), nullptr);
    EXPECT_EQ(daily.GetAchievementByAction(1, 1), nullptr);
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
