/*
 * Checks the records of the other player operations, such as tasks, sweeps, shops and friend
 * cards, in both directions. Requests are written through one helper and compared as whole texts,
 * so an unexpected member fails the test as surely as a missing one. Replies are read from literal
 * JSON in which named objects stand beside compact rows, and then single values are checked. A
 * compact row carries no names, so its values must follow the order of the record's properties.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/core/LitConverter.h"
#include "model/data/ICard.h"
#include "model/session/AskFriendResult.h"
#include "model/session/BagResult.h"
#include "model/session/BattleReward.h"
#include "model/session/FriendCard.h"
#include "model/session/PayProductInfo.h"
#include "model/session/ReadRecord.h"
#include "model/session/ShopCd.h"
#include "model/session/ShopList.h"
#include "model/session/SignInfo.h"
#include "model/session/StoreInfo.h"
#include "model/session/StrengResult.h"
#include "model/session/SweepResult.h"
#include "model/session/TaskObject.h"
#include "model/session/TownResult.h"
#include "model/session/TreasureObject.h"

namespace Zentro::Glimmark::Model {
namespace {

// A request body as the data engine writes it: named, null, zero and false left out.
template <class Record>
std::string Request(const Ptr<Record>& record) {
    return LitConverter::ToSimplifyJson(record, true, false);
}

// The second constructors set their values and nothing else: the requests carry only those.
TEST(OperationRecordsTest, SecondConstructorsSetOnlyTheirValues) {
    EXPECT_EQ(Request(std::make_shared<TaskObject>(3101, 2)), R"({"taskId":3101,"taskType":2})");
    // A type of 0 is left out just like an unset one, so the text alone cannot tell the two apart.
    EXPECT_EQ(Request(std::make_shared<TaskObject>(55, 0)), R"({"taskId":55})");  // a story
    EXPECT_EQ(Request(std::make_shared<ReadRecord>(12, 1, 1700000000000)),
              R"({"sourceId":12,"sourceType":1,"vaildTime":1700000000000})");
    // The enemy fields of the drop and its tid are not set by this constructor and so do not
    // appear.
    EXPECT_EQ(Request(std::make_shared<BattleReward>(18001, 250)), R"({"itemId":18001,"itemCount":250})");

    // This request is filled through setters; the record's own isFree is written before the
    // inherited tid.
    auto buy = std::make_shared<TreasureObject>();
    buy->tid(4);
    buy->isFree(true);
    EXPECT_EQ(Request(buy), R"({"isFree":true,"tid":4})");
}

TEST(FriendCardTest, ServesAsACardThroughTheInterface) {
    // The second friend is a compact row: the four hero values 207, 12, 1 and 2 come first, then
    // the inherited profile values, with the tid last.
    const auto friends = LitConverter::ToSimplifyObject<Ptr<List<Ptr<FriendCard>>>>(
        R"([{"cardId":205,"cardLv":31,"qualityId":3,"star":4,"nickName":"Lin","userLevel":40,"tid":5501},)"
        R"({207,12,1,2,"Kai",18,5502}])",
        true);
    ASSERT_NE(friends, nullptr);
    ASSERT_EQ(friends->size(), 2u);
    const FriendCard& lin = *(*friends)[0];
    EXPECT_EQ(lin.tid(), 5501);
    EXPECT_EQ(lin.nickName(), "Lin");
    EXPECT_EQ((*friends)[1]->nickName(), "Kai");

    // From here the friend is seen only as a card; the hero values must be reachable without the
    // profile type.
    ICard& card = *(*friends)[1];
    EXPECT_EQ(card.cardId(), 207);
    EXPECT_EQ(card.cardLv(), 12);
    EXPECT_EQ(card.qualityId(), 1);
    EXPECT_EQ(card.star(), 2);
    std::vector<std::string> seen;
    // The handler writes to seen by reference, so seen is declared first and outlives the
    // subscription.
    ObjectBase::PropertyChangedEvent::Scoped sub(
        card.PropertyChanged(),
        [&](const ObjectBase&, const ModelPropertyChangedEventArgs& e) { seen.push_back(e.PropertyName()); });
    (*friends)[1]->cardLv(13);
    (*friends)[1]->cardLv(13);
    // The level was set to 13 twice through the record, and the subscriber on the card interface
    // heard it once: setting an equal value raises no event.
    EXPECT_EQ(seen, std::vector<std::string>{"cardLv"});
}

TEST(SweepResultTest, ReadsEachSweptBattleAndTheExtras) {
    const auto sweep = LitConverter::ToSimplifyObject<Ptr<SweepResult>>(
        R"({"totalCoin":300,"totalExp":60,)"
        R"("battleResults":[{"star":3,"gotExp":10,"rewards":[{"itemId":4001,"itemCount":1}],"canSweep":true},)"
        R"({"star":3,"gotExp":20},{"star":3,"gotExp":30}],)"
        R"("UserData":{"userLevel":12,"userExp":300},"extraRewards":[{"itemId":4101,"itemCount":2}],"finishTasks":[7]})",
        true);
    ASSERT_NE(sweep, nullptr);
    EXPECT_EQ(sweep->totalCoin(), 300);
    EXPECT_EQ(sweep->totalExp(), 60);
    ASSERT_NE(sweep->battleResults(), nullptr);
    ASSERT_EQ(sweep->battleResults()->size(), 3u);
    // The three battles have different experience, so a lost or swapped entry would show. The text
    // carries the total of 60 itself, next to the single values 10, 20 and 30.
    std::vector<int32_t> exp;
    for (const auto& r : *sweep->battleResults()) exp.push_back(r->gotExp());
    EXPECT_EQ(exp, (std::vector<int32_t>{10, 20, 30}));
    EXPECT_TRUE((*sweep->battleResults())[0]->canSweep());
    EXPECT_EQ((*(*sweep->battleResults())[0]->rewards())[0]->itemId(), 4001);
    EXPECT_EQ(sweep->UserData()->userExp(), 300);
    EXPECT_EQ((*sweep->extraRewards())[0]->itemCount(), 2);
    EXPECT_EQ(*sweep->finishTasks(), List<int32_t>{7});
}

TEST(OperationResultsTest, RepliesReadWithTheirNestedRecords) {
    const auto town = LitConverter::ToSimplifyObject<Ptr<TownResult>>(
        R"({"gotExp":80,"userTown":{"townId":3,"isSuccess":true},)"
        R"("battleCards":[{"cardId":101,"gotExp":40}],"userItems":[{"itemId":4001,"itemCount":3}]})",
        true);
    ASSERT_NE(town, nullptr);
    EXPECT_EQ(town->gotExp(), 80);
    EXPECT_TRUE(town->userTown()->isSuccess());
    EXPECT_EQ((*town->battleCards())[0]->gotExp(), 40);
    EXPECT_EQ((*town->userItems())[0]->itemCount(), 3);

    // The compact second step reads as index 2, coin 700, isCritical false, addRate 0.0, itemId
    // 30001, cardId 101 and strengLv 4. Checking the last value as well shows that nothing before
    // it has shifted.
    const auto streng = LitConverter::ToSimplifyObject<Ptr<StrengResult>>(
        R"({"strengs":[{"index":1,"coin":500,"isCritical":true,"addRate":0.5,"itemId":30001,"cardId":101,"strengLv":3},)"
        R"({2,700,false,0.0,30001,101,4}]})",
        true);
    ASSERT_NE(streng, nullptr);
    ASSERT_EQ(streng->strengs()->size(), 2u);
    const StrengIndex& step = *(*streng->strengs())[1];
    EXPECT_EQ(step.index(), 2);
    EXPECT_EQ(step.coin(), 700);
    EXPECT_FALSE(step.isCritical());
    EXPECT_EQ(step.strengLv(), 4);
    EXPECT_TRUE((*streng->strengs())[0]->isCritical());
    EXPECT_FLOAT_EQ((*streng->strengs())[0]->addRate(), 0.5f);

    const auto ask = LitConverter::ToSimplifyObject<Ptr<AskFriendResult>>(
        R"({"userItems":[{"itemId":18003,"itemCount":5}],"userFriends":[{"nickName":"Lin","canGive":0,"isGived":1}]})",
        true);
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ((*ask->userItems())[0]->itemId(), 18003);
    EXPECT_EQ((*ask->userFriends())[0]->isGived(), 1);

    const auto shop = LitConverter::ToSimplifyObject<Ptr<ShopList>>(
        R"({"shopType":3,"nextCd":1700000000000,"refreshCrystal":20,)"
        R"("shopList":[{"itemId":4001,"itemCount":1,"price":100},{4002,2,150}]})",
        true);
    ASSERT_NE(shop, nullptr);
    // The shop type is kept as a plain number, so the enumerator is cast for the comparison; 3 is
    // stPvp.
    EXPECT_EQ(shop->shopType(), static_cast<int32_t>(ShopType::stPvp));
    EXPECT_EQ(shop->nextCd(), 1700000000000);
    EXPECT_EQ((*shop->shopList())[1]->price(), 150);

    const auto sign =
        LitConverter::ToSimplifyObject<Ptr<SignInfo>>(R"({"signIndex":4,"monthDays":31,"isTodaySign":true})", true);
    EXPECT_EQ(sign->signIndex(), 4);
    EXPECT_TRUE(sign->isTodaySign());
    // isSignDouble is not in the text and stays false.
    EXPECT_FALSE(sign->isSignDouble());

    // The first chest has -1 free seconds, which must arrive as a negative number. The second is a
    // compact row: buyCount 0, isFree true, nowPrice 0, lastFreeSecond 3600, treasureTime 0, tid
    // 2.
    const auto chests = LitConverter::ToSimplifyObject<Ptr<List<Ptr<TreasureObject>>>>(
        R"([{"buyCount":2,"isFree":false,"nowPrice":280,"lastFreeSecond":-1,"treasureTime":1700000000000,"tid":1},)"
        R"({0,true,0,3600,0,2}])",
        true);
    ASSERT_EQ(chests->size(), 2u);
    EXPECT_EQ((*chests)[0]->lastFreeSecond(), -1);
    EXPECT_EQ((*chests)[1]->lastFreeSecond(), 3600);
    EXPECT_TRUE((*chests)[1]->isFree());
    EXPECT_EQ((*chests)[1]->tid(), 2);

    // An item whose count is 0 is still read as an entry of the changed list.
    const auto bag =
        LitConverter::ToSimplifyObject<Ptr<BagResult>>(R"({"changedList":[{"itemId":4001,"itemCount":0}]})", true);
    EXPECT_EQ((*bag->changedList())[0]->itemId(), 4001);

    auto cd = std::make_shared<ShopCd>();
    cd->intervalTime(7200000);
    EXPECT_EQ(Request(cd), R"({"intervalTime":7200000})");

    // The members of this type are read directly, without accessor calls. With empty braces it
    // starts with gtNone and a null product.
    const PayProductInfo product{};
    EXPECT_EQ(product.giveType, GiveType::gtNone);
    EXPECT_EQ(product.product, nullptr);
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
