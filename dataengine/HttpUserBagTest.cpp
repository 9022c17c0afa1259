// The bag operations over real HTTP against the loopback server: the record or list each request
// carries (as the server decoded it), the account changed as the reply's delta says, gifts with
// their new-hero marks, and the refusals. (The generic item entry is tested with the lookups.)
#include <gtest/gtest.h>

#include "dataengine/HeroRoadFixture.h"
#include "dataengine/HttpUserBag.h"

namespace Zentro::Glimmark::DataEngine::Testing {
namespace {

using namespace Model;

// Adds nothing to HeroRoadTest, whose helpers (Gm, Run, Own, Player, Card, LastPayload) do the
// work here.
class HttpUserBagTest : public HeroRoadTest {};

using Done = HttpCompletedEventHandler<RespBase>;

// The cases run in table order on one account, so each starts from what the one before left. Coins
// go 1000, 1010, 1025, 725, 625; the last case does not check them. Moving or inserting a case
// shifts the totals expected after it.
TEST_F(HttpUserBagTest, EachOperationSendsItsRecordAndTheBagFollowsTheDelta) {
    struct Case {
        const char* name;
        std::vector<std::string> setup;
        std::function<void(Done, Done)> send;
        const char* op;
        std::function<void(const JsonData&)> sent;
        std::function<void()> check;
    };
    // 1000 coins and three of 12001 (sold at 5) to begin with; hero 1 at level 1 of a level-1 player.
    const Case cases[] = {
        {"sell one kind",
         {},
         [](Done d, Done f) { HttpUserBag().SaleUserItem(12001, 2, d, f); },
         "Bag/sale_user_item",
         [](const JsonData& j) {
             EXPECT_EQ(Number(j, "itemId"), 12001);
             EXPECT_EQ(Number(j, "itemCount"), 2);
             // A sale has no target hero, so the field has to be absent, not sent as zero.
             EXPECT_FALSE(Has(j, "toId"));
         },
         [&] {
             EXPECT_EQ(Own(12001), 1);
             // Two at 5 coins each: 1000 + 10.
             EXPECT_EQ(Player().coin(), 1010);
         }},
        {"sell several kinds",
         {"item 10001 1"},
         [](Done d, Done f) {
             auto items = std::make_shared<List<Ptr<UserItem>>>();
             items->push_back(std::make_shared<UserItem>(10001, 1));
             items->push_back(std::make_shared<UserItem>(12001, 1));
             HttpUserBag().SaleUserItems(items, d, f);
         },
         "Bag/sale_user_items",
         [](const JsonData& j) {
             // A failed ASSERT leaves just this lambda, but does so before j[1] is read from a
             // list that is too short.
             ASSERT_EQ(j.Count(), 2u);
             EXPECT_EQ(Number(j[0], "itemId"), 10001);
             EXPECT_EQ(Number(j[1], "itemId"), 12001);
             EXPECT_EQ(Number(j[1], "itemCount"), 1);
         },
         [&] {
             EXPECT_EQ(Own(10001), 0);
             EXPECT_EQ(Own(12001), 0);
             // One 12001 brings 5, so the 10001 brings the other 10: 1010 + 15.
             EXPECT_EQ(Player().coin(), 1025);
         }},
        {"craft from materials",
         {"item 10001 2", "item 12001 3"},
         [](Done d, Done f) { HttpUserBag().MixUserItem(10003, 1, d, f); },
         "Bag/mix_user_item",
         [](const JsonData& j) {
             EXPECT_EQ(Number(j, "itemId"), 10003);
             EXPECT_EQ(Number(j, "itemCount"), 1);
         },
         [&] {
             // The sales above emptied both kinds, so the bag holds exactly the two and three of
             // the setup, and one craft uses them all.
             EXPECT_EQ(Own(10003), 1);
             EXPECT_EQ(Own(10001), 0);
             EXPECT_EQ(Own(12001), 0);
             // The craft costs 300: 1025 - 300. The refusal test below tries it with 299.
             EXPECT_EQ(Player().coin(), 725);
         }},
        {"craft from pieces",
         {"item 14001 5"},
         [](Done d, Done f) { HttpUserBag().MixItemDebris(14001, 1, d, f); },
         "Bag/mix_item_debris",
         [](const JsonData& j) { EXPECT_EQ(Number(j, "itemId"), 14001); },
         [&] {
             EXPECT_EQ(Own(10001), 1) << "a piece makes the item 4000 below it";
             EXPECT_EQ(Own(14001), 0);
             // Joining the five pieces costs 100: 725 - 100.
             EXPECT_EQ(Player().coin(), 625);
         }},
        {"use on a hero",
         {"item 12002 1"},
         [](Done d, Done f) { HttpUserBag().UseUserItem(12002, 1, 1, d, f); },
         "Bag/use_user_item",
         [](const JsonData& j) { EXPECT_EQ(Number(j, "toId"), 1); },
         [&] {
             // The experience is kept although the level cannot rise.
             EXPECT_EQ(Card(1)->cardExp(), 100);
             EXPECT_EQ(Card(1)->cardLv(), 1) << "a hero does not outgrow its player";
             EXPECT_EQ(Own(12002), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& cmd : c.setup) Gm(cmd);
        // Run returns the reply of either handler, so a refusal gets here too and is told apart by
        // isSuccess.
        auto reply = Run<RespBase>([&](auto done, auto failed) { c.send(done, failed); });
        // These assertions end the whole test, because the later cases count on this one's result.
        ASSERT_TRUE(reply);
        ASSERT_TRUE(reply->isSuccess()) << reply->state();
        c.sent(LastPayload(c.op));
        c.check();
    }
}

TEST_F(HttpUserBagTest, ExperienceItemsOnSeveralHeroesGoInOneRequestWithThePlayersId) {
    // Hero 1 is to reach level 2 below, which a level-1 player would prevent.
    Gm("userlv 3");
    // OpenItemGift completes with an ItemsReply while Run supplies a handler for RespBase, so the
    // inner lambda passes the reply on as its base type.
    EXPECT_EQ(Run<RespBase>([](auto d, auto f) {
                  HttpUserBag().OpenItemGift(
                      12003, 17002, [d](const auto& r) { d(r); }, f);
              })->state(),
              301)
        << "the bag holds no gift yet";
    Gm("item 12003 1");
    ASSERT_TRUE(Run<RespBase>([](auto d, auto f) {
                    HttpUserBag().OpenItemGift(
                        12003, 17002, [d](const auto& r) { d(r); }, f);
                })->isSuccess());
    // The choice 17002 brought hero 2, the second target of the potions.
    ASSERT_TRUE(Card(2));
    Gm("item 12002 3");
    auto items = std::make_shared<List<Ptr<ReqBagItem>>>();
    // After the item id come the count and then the hero: one potion for hero 2 and two for hero
    // 1, which uses up the three.
    items->push_back(std::make_shared<ReqBagItem>(12002, 1, 2));
    items->push_back(std::make_shared<ReqBagItem>(12002, 2, 1));
    auto reply = Run<RespBase>([&](auto d, auto f) { HttpUserBag().UseCardItems(items, d, f); });
    ASSERT_TRUE(reply && reply->isSuccess()) << (reply ? reply->state() : 0);
    for (const auto& i : *items) EXPECT_EQ(i->userId(), manager->UserId()) << "the caller's records are changed";
    JsonData sent = LastPayload("Bag/use_card_items");
    ASSERT_EQ(sent.Count(), 2u);
    // The server sees the records in the caller's order, not sorted by hero.
    EXPECT_EQ(Number(sent[0], "toId"), 2);
    EXPECT_EQ(Number(sent[1], "toId"), 1);
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ(Number(sent[i], "userId"), manager->UserId());
    // 100 experience a potion: hero 2 ends level 1 at 100; hero 1 reaches level 2 at 200.
    EXPECT_EQ(Card(2)->cardExp(), 100);
    EXPECT_EQ(Card(1)->cardExp(), 200);
    EXPECT_EQ(Card(1)->cardLv(), 2);
    EXPECT_EQ(Own(12002), 0);
}

TEST_F(HttpUserBagTest, AGiftListsWhatItGaveAndMarksOnlyNewHeroes) {
    struct Case {
        // The chosen item's id, which is 17000 plus the hero's id: 17002 is hero 2.
        int32_t select;
        bool newHero;
        int32_t souls;  // soul stones of hero 2 afterwards
    };
    // The starter pack: pick hero 1 or 2, and 500 coins. Hero 2 is new the first time, then comes as
    // its five soul stones; hero 1 is held from the start.
    const Case cases[] = {{17002, true, 0}, {17002, false, 5}, {17001, false, 5}};
    // The running expectation: it grows by 500 a round and is compared with the account each time.
    int64_t coin = Player().coin();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.select);
        Gm("item 12003 1");
        Ptr<HttpUserBag::ItemsReply> reply;
        // Without a failure handler a refusal leaves reply null, so the wait below cannot succeed
        // on one.
        HttpUserBag().OpenItemGift(
            12003, c.select, [&](const auto& r) { reply = r; }, nullptr);
        ASSERT_TRUE(PumpUntil([&] { return reply != nullptr; }));
        JsonData sent = LastPayload("Bag/open_item_gift");
        EXPECT_EQ(Number(sent, "itemId"), 12003);
        EXPECT_EQ(Number(sent, "toId"), c.select);
        EXPECT_FALSE(Has(sent, "itemCount"));
        ASSERT_TRUE(reply->list() && reply->list()->size() == 2);
        // The fixed coin line comes first and the chosen hero second.
        EXPECT_EQ((*reply->list())[0]->itemId(), 18002);
        EXPECT_FALSE((*reply->list())[0]->isNewCard());
        EXPECT_EQ((*reply->list())[1]->itemId(), c.select);
        // The second round lists 17002 again, unmarked. The id is the same whether the hero joins
        // or turns into stones, so the mark alone tells the two apart.
        EXPECT_EQ((*reply->list())[1]->isNewCard(), c.newHero);
        coin += 500;
        EXPECT_EQ(Player().coin(), coin);
        EXPECT_EQ(Own(12003), 0);
        // 0, then 5, and still 5 in the third round, which gives stones of hero 1 instead.
        EXPECT_EQ(Own(13002), c.souls);
        EXPECT_TRUE(Card(2));
    }
    EXPECT_EQ(Own(13001), 15) << "hero 1's thirty-stone call subsidises fifteen";
}

// Setups add up from case to case: the pack given for the second case is still held when the
// choice gift is opened, and the 299 coins stay for all later cases.
TEST_F(HttpUserBagTest, RefusalsShowTheirErrorPathAndChangeNothing) {
    struct Case {
        const char* name;
        std::vector<std::string> setup;
        std::function<void(Done, Done)> send;
        int32_t state;
    };
    const Case cases[] = {
        {"sell more than held", {}, [](Done d, Done f) { HttpUserBag().SaleUserItem(12001, 4, d, f); }, 301},
        {"sell what has no price",
         {"item 12003 1"},
         [](Done d, Done f) { HttpUserBag().SaleUserItem(12003, 1, d, f); },
         300},
        {"sell a list with one short kind",
         {},
         [](Done d, Done f) {
             // The 12001 could be sold but no 10001 is held. The unchanged count checked below
             // shows that the list is sold as a whole or not at all.
             auto items = std::make_shared<List<Ptr<UserItem>>>();
             items->push_back(std::make_shared<UserItem>(12001, 1));
             items->push_back(std::make_shared<UserItem>(10001, 1));
             HttpUserBag().SaleUserItems(items, d, f);
         },
         301},
        {"craft without coins",
         {"item 10001 2", "coin 299"},
         [](Done d, Done f) { HttpUserBag().MixUserItem(10003, 1, d, f); },
         402},
        {"use what cannot be used", {}, [](Done d, Done f) { HttpUserBag().UseUserItem(12001, 1, 0, d, f); }, 300},
        {"open what is no gift",
         {},
         [](Done d, Done f) {
             // 12001 is in the bag, yet opening it gives 301, the same state as a gift that is not
             // held.
             HttpUserBag().OpenItemGift(
                 12001, 0, [d](const auto& r) { d(r); }, f);
         },
         301},
        {"open a choice gift without a choice",
         {},
         [](Done d, Done f) {
             // Needs the pack left by the refused sale above; with none in the bag the state would
             // be 301 instead of 300.
             HttpUserBag().OpenItemGift(
                 12003, 0, [d](const auto& r) { d(r); }, f);
         },
         300},
        {"grow a hero at its player's level",
         {"item 12002 2"},
         [](Done d, Done f) {
             // One such potion is accepted at this level in the first test; two records for the
             // same hero are refused together, and the first is not applied either.
             auto items = std::make_shared<List<Ptr<ReqBagItem>>>();
             items->push_back(std::make_shared<ReqBagItem>(12002, 1, 1));
             items->push_back(std::make_shared<ReqBagItem>(12002, 1, 1));
             HttpUserBag().UseCardItems(items, d, f);
         },
         300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& cmd : c.setup) Gm(cmd);
        // Taken after the setup, whose commands change these very numbers.
        const int64_t coin = Player().coin();
        const int32_t dust = Own(12001);
        const int32_t potions = Own(12002);
        // Emptied for each case, so that the single box expected below belongs to this refusal.
        views.ClearRecords();
        auto reply = Run<RespBase>([&](auto done, auto failed) { c.send(done, failed); });
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->state(), c.state);
        EXPECT_EQ(views.Boxes().size(), 1u);
        EXPECT_EQ(Player().coin(), coin);
        EXPECT_EQ(Own(12001), dust);
        EXPECT_EQ(Own(12002), potions);
        EXPECT_EQ(Card(1)->cardExp(), 0);
    }
}

}  // namespace
}  // namespace Zentro::Glimmark::DataEngine::Testing
