/*
 * Tests the reply helpers of HttpUserBase without a server. ReplyGaining builds a reply whose
 * delta lists gained heroes, and the tests feed it to the card and item checks and to
 * doFinishTasks. The task test also needs design tables, so it fills a FakeGame and registers it
 * as the global data manager, then undoes both the registration and the event subscription.
 */
#include "dataengine/HttpUserBase.h"

#include <gtest/gtest.h>

#include "model/account/ProviderManage.h"
#include "model/data/DailyCollection.h"
#include "model/data/GameCollection.h"
#include "model/game/DailyDictionary.h"
#include "model/game/GameData.h"
#include "model/game/GameDataTesting.h"

namespace Zentro::Glimmark::DataEngine {
namespace {

using namespace Model;

// Each pair is a hero id and whether the delta calls it new. A fresh RespBase already has a
// modData but no GotCards list, which is why the list is built and set here.
Ptr<RespBase> ReplyGaining(std::initializer_list<std::pair<int32_t, bool>> cards) {
    auto r = std::make_shared<RespBase>();
    auto got = std::make_shared<List<Ptr<GotCardItem>>>();
    for (auto [id, isNew] : cards) {
        auto g = std::make_shared<GotCardItem>(id);
        g->isNew(isNew);
        got->push_back(g);
    }
    r->modData()->GotCards(got);
    return r;
}

TEST(HttpUserBaseTest, GenCardsJoinsTheIdsInOrder) {
    EXPECT_EQ(HttpUserBase::genCards(nullptr), std::nullopt);
    List<Ptr<UserCard>> cards;
    EXPECT_EQ(HttpUserBase::genCards(&cards), std::nullopt);
    for (int32_t id : {11, 12, 13}) {
        cards.push_back(std::make_shared<UserCard>());
        cards.back()->cardId(id);
    }
    EXPECT_EQ(HttpUserBase::genCards(&cards), std::optional<std::string>("11,12,13"));
}

TEST(HttpUserBaseTest, NewCardOnlyForAWholeHeroTheDeltaReportsNew) {
    auto reply = ReplyGaining({{5, true}, {6, false}});
    EXPECT_TRUE(HttpUserBase::checkNewCard(reply.get(), 17005));
    EXPECT_FALSE(HttpUserBase::checkNewCard(reply.get(), 17006));  // gained before: soul stones
    EXPECT_FALSE(HttpUserBase::checkNewCard(reply.get(), 17007));  // not in the delta
    EXPECT_FALSE(HttpUserBase::checkNewCard(reply.get(), 5));      // not a whole hero card
    EXPECT_FALSE(HttpUserBase::checkNewCard(reply.get(), 18005));
    EXPECT_FALSE(HttpUserBase::checkNewCard(std::make_shared<RespBase>().get(), 17005));  // no GotCards
    EXPECT_FALSE(HttpUserBase::checkNewCard(nullptr, 17005));

    List<Ptr<UserItem>> items;
    for (int32_t id : {17005, 17006, 12001}) {
        items.push_back(std::make_shared<UserItem>());
        items.back()->itemId(id);
        // Every mark starts as true, so the two false results below prove that checkUserItems
        // clears marks as well as setting them.
        items.back()->isNewCard(true);
    }
    HttpUserBase::checkUserItems(reply.get(), &items);
    EXPECT_TRUE(items[0]->isNewCard());
    EXPECT_FALSE(items[1]->isNewCard());
    EXPECT_FALSE(items[2]->isNewCard());
    // A null list has to be accepted quietly.
    HttpUserBase::checkUserItems(reply.get(), nullptr);
}

// Supplies just the game tables; doFinishTasks asks for nothing else.
class FakeGame final : public IDataManage {
public:
    GameConst* GameConfig() override { return nullptr; }
    GameData* GameInfo() override { return &data; }
    AccData* AccInfo() override { return nullptr; }
    GameData data;
};

TEST(HttpUserBaseTest, FinishedTasksGetTheirRewardsWithNewCardMarksAndOneEvent) {
    FakeGame game;
    GameCollection collection;
    DailyCollection& c = *collection.Daily();
    c.TaskInfos(Testing::Rows<GDTaskInfo>(R"([{"tid":7},{"tid":8}])"));
    // Task 7 gets two rewards, hero 5 as a whole card and 50 of 18002, while task 8 gets none.
    c.TaskItems(Testing::Rows<GDTaskItem>(
        R"([{"tid":1,"taskId":7,"itemId":17005,"itemCount":1},{"tid":2,"taskId":7,"itemId":18002,"itemCount":50}])"));
    // Builds the dictionaries that doFinishTasks searches from the rows above, so the rows must be
    // in place first.
    game.data.RegenGameData(collection);
    ProviderManage::SharedInstance()->DataManage(&game);

    std::vector<std::vector<int32_t>> raised;
    IDataManage* sender = nullptr;
    auto sub = HttpUserBase::TaskCompleted().Subscribe([&](IDataManage* s, const Ptr<List<Ptr<TaskInfo>>>& tasks) {
        sender = s;
        raised.push_back(Testing::Tids(*tasks));
    });
    auto reply = ReplyGaining({{5, true}});
    // The unknown 99 comes first to show that it is skipped without stopping the search.
    List<int32_t> ids{99, 7, 8};
    HttpUserBase::doFinishTasks(reply.get(), &ids);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0], (std::vector<int32_t>{7, 8}));
    EXPECT_EQ(sender, &game);
    const auto& items = (*game.data.Daily()->TaskInfos.Find(7))->taskItems();
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 2u);
    EXPECT_EQ(items->at(0)->itemId(), 17005);
    EXPECT_TRUE(items->at(0)->isNewCard());
    EXPECT_FALSE(items->at(1)->isNewCard());
    EXPECT_NE(items->at(0).get(), static_cast<IItemInfo*>((*game.data.Daily()->TaskItems.Find(1)).get()));  // a copy
    EXPECT_FALSE((*game.data.Daily()->TaskInfos.Find(8))->taskItems());  // no rewards, no list

    // Ids the table does not hold, or none at all, raise nothing.
    List<int32_t> unknown{99, 100};
    HttpUserBase::doFinishTasks(reply.get(), &unknown);
    HttpUserBase::doFinishTasks(reply.get(), nullptr);
    // Task 8 has no rewards but is known, so this call raises the second event; the two calls
    // before it add none.
    HttpUserBase::doFinishTask(reply.get(), 8);
    EXPECT_EQ(raised.size(), 2u);
    // The handler refers to local variables and the manager is a local object, so both must be
    // detached from the global state before the test returns.
    HttpUserBase::TaskCompleted().Unsubscribe(sub);
    ProviderManage::SharedInstance()->DataManage(nullptr);
}

}  // namespace
}  // namespace Zentro::Glimmark::DataEngine
