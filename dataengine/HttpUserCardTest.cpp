// The hero and equipment operations over real HTTP against the loopback server: the record each
// request carries (as the server decoded it), the reply merged, and the account changed as the
// delta says; and the refusals with their error paths.
#include <gtest/gtest.h>

#include "dataengine/HeroRoadFixture.h"
#include "dataengine/HttpCardItem.h"
#include "dataengine/HttpUserCard.h"

namespace Zentro::Glimmark::DataEngine::Testing {
namespace {

using namespace Model;

class HttpUserCardTest : public HeroRoadTest {
protected:
    // Finds the equipment a hero wears by item id. The result is null when the hero is not held,
    // has no equipment list or does not wear the item, so a test that expects null should know
    // that the hero exists.
    Ptr<CardItem> Worn(int32_t cardId, int32_t itemId) {
        Ptr<UserCard> card = Card(cardId);
        if (card && card->cardItems())
            for (const auto& i : *card->cardItems())
                if (i->itemId() == itemId) return i;
        return nullptr;
    }
};

// The cases share one account and depend on their order: "take off" removes what "put on" placed.
// Summoning costs 500 (1000 to 500) and the star step 100 (500 to 400). The coin command sets the
// balance, it does not add: 1400 less 1000 for the quality step leaves 400, and 1000 less 100 for
// hero 3's star leaves 900.
TEST_F(HttpUserCardTest, EachOperationSendsItsRecordAndTheAccountFollowsTheDelta) {
    using Send =
        std::function<void(HttpUserCard&, HttpCompletedEventHandler<RespBase>, HttpCompletedEventHandler<RespBase>)>;
    struct Case {
        const char* name;
        std::vector<std::string> setup;  // staff commands first
        Send send;
        const char* op;
        int32_t cardId;
        int32_t itemId;  // 0: the body names no item
        std::function<void()> check;
    };
    // Heroes 1 and 3 (quality 1, star 1, level 1), 1000 coins and three of 12001 to begin with.
    const Case cases[] = {
        {"summon",
         {"item 13002 10"},
         [](auto& c, auto d, auto f) { c.SummonUserCard(2, d, f); },
         "Card/summon_user_card",
         2,
         0,
         [&] {
             // Guards the reads below, since a missing hero would be a null pointer.
             ASSERT_TRUE(Card(2));
             EXPECT_EQ(Card(2)->star(), 1) << "ten stones call star 1";
             ASSERT_TRUE(Card(2)->cardSkills() && Card(2)->cardSkills()->Count() == 1);
             // The hero arrives with its first skill already in place.
             EXPECT_EQ((*Card(2)->cardSkills())[0]->skillId(), 5002);
             EXPECT_EQ(Player().coin(), 500);
             EXPECT_EQ(Own(13002), 0);
         }},
        {"star",
         {"item 13001 10"},
         [](auto& c, auto d, auto f) { c.PromoteCardStar(1, d, f); },
         "Card/promote_card_star",
         1,
         0,
         [&] {
             EXPECT_EQ(Card(1)->star(), 2);
             EXPECT_EQ(Player().coin(), 400);
             EXPECT_EQ(Own(13001), 0);
         }},
        {"quality",
         {"cardlv 1 10", "item 14001 5", "coin 1400"},
         [](auto& c, auto d, auto f) { c.PromoteCardQuality(1, d, f); },
         "Card/promote_card_quality",
         1,
         0,
         [&] {
             EXPECT_EQ(Card(1)->qualityId(), 2);
             // The level set by the setup survives the quality step.
             EXPECT_EQ(Card(1)->cardLv(), 10);
             EXPECT_EQ(Player().coin(), 400);
             EXPECT_EQ(Own(14001), 0);
             EXPECT_EQ(Own(12001), 1) << "two of three taken";
         }},
        {"put on",
         {"item 10001 1"},
         [](auto& c, auto d, auto f) {
             // AddCardItem completes with an ItemsReply, while the table's handlers take a
             // RespBase; the lambda passes the reply on as its base.
             c.AddCardItem(
                 1, 10001, [d](const auto& r) { d(r); }, f);
         },
         "Card/add_card_item",
         1,
         10001,
         [&] {
             ASSERT_TRUE(Worn(1, 10001));
             EXPECT_EQ(Worn(1, 10001)->itemTypeId(), 1);
             EXPECT_EQ(Own(10001), 0);
         }},
        {"take off",
         {},
         [](auto& c, auto d, auto f) {
             // Needs no setup, because hero 1 still wears the item from the case above.
             c.RemoveCardItem(
                 1, 10001, [d](const auto& r) { d(r); }, f);
         },
         "Card/remove_card_item",
         1,
         10001,
         [&] {
             EXPECT_FALSE(Worn(1, 10001));
             EXPECT_EQ(Own(10001), 1);
         }},
        {"path sender",
         {"item 13003 10", "coin 1000"},
         [](auto& c, auto d, auto f) { c.doHttpCard("promote_card_star", 3, d, f); },
         "Card/promote_card_star",
         3,
         0,
         [&] {
             // Hero 3 takes the same step by way of the path given to doHttpCard, which shows that
             // the named methods add nothing but the path.
             EXPECT_EQ(Card(3)->star(), 2);
             EXPECT_EQ(Player().coin(), 900);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& cmd : c.setup) Gm(cmd);
        // The star operation occurs twice in the table, so the count is compared with the one
        // before the request and not with 1.
        const size_t seen = Seen(c.op);
        HttpUserCard card;
        auto reply = Run<RespBase>([&](auto done, auto failed) { c.send(card, done, failed); });
        ASSERT_TRUE(reply);
        ASSERT_TRUE(reply->isSuccess()) << reply->state();
        EXPECT_EQ(Seen(c.op), seen + 1);
        JsonData sent = LastPayload(c.op);
        EXPECT_EQ(Number(sent, "userId"), manager->UserId());
        EXPECT_EQ(Number(sent, "cardId"), c.cardId);
        // For the records without an item this compares 0 with an absent field, which Number reads
        // as 0; the field count below proves that it was really left out.
        EXPECT_EQ(Number(sent, "itemId"), c.itemId);
        EXPECT_EQ(sent.Count(), c.itemId ? 3u : 2u) << "only the listed fields are set";
        c.check();
    }
}

TEST_F(HttpUserCardTest, PuttingOnAndTakingOffListTheItemsHandedBack) {
    Gm("item 10001 1");
    Ptr<HttpUserCard::ItemsReply> on;
    // The sender is a temporary that is gone before the reply is pumped, so the request must not
    // depend on the HttpUserCard that started it.
    HttpUserCard().AddCardItem(
        1, 10001, [&](const auto& r) { on = r; }, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return on != nullptr; }));
    // The list itself must be present even when nothing is handed back.
    ASSERT_TRUE(on->list());
    EXPECT_TRUE(on->list()->empty()) << "the part was free";

    Ptr<HttpUserCard::ItemsReply> off;
    HttpUserCard().RemoveCardItem(
        1, 10001, [&](const auto& r) { off = r; }, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return off != nullptr; }));
    ASSERT_TRUE(off->list() && off->list()->size() == 1);
    // Taking off hands back the very item that was put on above.
    EXPECT_EQ((*off->list())[0]->itemId(), 10001);
}

// Setups stay in force for later cases. Hero 2's summon is tried first without stones, then with
// ten stones and 499 coins, one short of the price. The quality case therefore also lacks its 1000
// coins, yet answers 300 for the level and not 402.
TEST_F(HttpUserCardTest, RefusalsShowTheirErrorPathAndChangeNothing) {
    using Send = std::function<void(HttpCompletedEventHandler<RespBase>, HttpCompletedEventHandler<RespBase>)>;
    struct Case {
        const char* name;
        std::vector<std::string> setup;
        Send send;
        int32_t state;
        const char* msg;
    };
    const Case cases[] = {
        {"summon a held hero", {}, [](auto d, auto f) { HttpUserCard().SummonUserCard(1, d, f); }, 300, "Not allowed"},
        {"summon without stones",
         {},
         [](auto d, auto f) { HttpUserCard().SummonUserCard(2, d, f); },
         301,
         "Not found or too few"},
        {"summon without coins",
         {"item 13002 10", "coin 499"},
         [](auto d, auto f) { HttpUserCard().SummonUserCard(2, d, f); },
         402,
         "Not enough coins"},
        {"star without stones",
         {},
         [](auto d, auto f) { HttpUserCard().PromoteCardStar(1, d, f); },
         301,
         "Not found or too few"},
        {"quality below its level",
         {"item 14001 5"},
         [](auto d, auto f) { HttpUserCard().PromoteCardQuality(1, d, f); },
         300,
         "Not allowed"},
        {"wear above the hero's quality",
         {"item 10002 1"},
         [](auto d, auto f) { HttpUserCard().doHttpCardItem("add_card_item", 1, 10002, d, f); },
         300,
         "Not allowed"},
        {"wear what the bag lacks",
         {},
         [](auto d, auto f) { HttpUserCard().doHttpCardItem("add_card_item", 1, 10006, d, f); },
         301,
         "Not found or too few"},
        {"take off what is not worn",
         {},
         [](auto d, auto f) { HttpUserCard().doHttpCardItem("remove_card_item", 1, 10001, d, f); },
         301,
         "Not found or too few"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& cmd : c.setup) Gm(cmd);
        // Read after the setup, so that only the request itself could make a difference.
        const int64_t coin = Player().coin();
        const int32_t stones = Own(13002);
        views.ClearRecords();
        int completions = 0;
        Ptr<RespBase> failed;
        // Run would accept either handler; here they are kept apart to show that a refusal reaches
        // the failure handler and never the completion one.
        c.send([&](const auto&) { ++completions; }, [&](const auto& r) { failed = r; });
        ASSERT_TRUE(PumpUntil([&] { return failed != nullptr; }));
        EXPECT_EQ(completions, 0);
        EXPECT_EQ(failed->state(), c.state);
        // Must hold before Boxes()[0] is read.
        ASSERT_EQ(views.Boxes().size(), 1u);
        EXPECT_EQ(views.Boxes()[0]->msg, c.msg);
        EXPECT_EQ(Player().coin(), coin);
        EXPECT_EQ(Own(13002), stones);
        EXPECT_EQ(Card(1)->star(), 1);
        EXPECT_EQ(Card(1)->qualityId(), 1);
        // Neither of the refused summons may leave hero 2 behind.
        EXPECT_FALSE(Card(2));
    }
}

// The cases raise one worn item from level 0 to 1, 4 and 7, so each target is the level reached
// plus the levels asked for. The coins follow: 1000 - 100 = 900, less 110 + 120 + 130 = 540, less
// 140 + 150 + 160 = 90. The last case asks for 170 + 180 + 190 = 540 and is refused.
TEST_F(HttpUserCardTest, StrengtheningAsksForTheTargetLevelAndPlaysBackEachStep) {
    Gm("item 10001 1");
    Gm("coin 1000");
    ASSERT_TRUE(Run<RespBase>([](auto d, auto f) {
                    HttpUserCard().AddCardItem(
                        1, 10001, [d](const auto& r) { d(r); }, f);
                })->isSuccess());
    struct Case {
        int32_t levels;  // 0: the one-level overload
        int32_t target;
        int64_t coinAfter;
        std::vector<int32_t> stepCoins;  // empty: refused
    };
    // Quality 1: the step from level L costs 100 + 10 × L, up to level 10.
    const Case cases[] = {
        {0, 1, 900, {100}},
        {3, 4, 540, {110, 120, 130}},
        {3, 7, 90, {140, 150, 160}},
        {3, 10, 90, {}},  // 540 more than the 90 held
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        // Looked up again in every round, because the request is built from the item's present
        // level.
        Ptr<CardItem> info = Worn(1, 10001);
        ASSERT_TRUE(info);
        const int32_t before = info->strengLv();
        Ptr<RespBase> out;
        auto done = [&](const auto& r) { out = r; };
        // Both handlers fill the same variable, so the wait ends on success and on refusal alike.
        auto failed = [&](const auto& r) { out = r; };
        if (c.levels == 0) {
            HttpCardItem().StrengCardItem(info, done, failed);
        } else {
            HttpCardItem().StrengCardItem(info, c.levels, done, failed);
        }
        ASSERT_TRUE(PumpUntil([&] { return out != nullptr; }));
        JsonData sent = LastPayload("Streng/streng_card_item");
        // The record carries the level to reach, not the number of steps: 3 levels from level 1 is
        // sent as 4.
        EXPECT_EQ(Number(sent, "strengLv"), c.target);
        EXPECT_EQ(Number(sent, "cardId"), 1);
        EXPECT_EQ(Number(sent, "itemId"), 10001);
        // Unlike the "Card/" records, this one does not name the player.
        EXPECT_FALSE(Has(sent, "userId"));
        if (c.stepCoins.empty()) {
            EXPECT_EQ(out->state(), 402);
            EXPECT_EQ(Worn(1, 10001)->strengLv(), before);
            // A refusal has no steps to compare, so the rest of the loop is for successes.
            continue;
        }
        ASSERT_TRUE(out->isSuccess()) << out->state();
        // The pointer cast is unchecked, so it is made only after success, when the reply is known
        // to be the StrengReply this request completes with.
        auto result = std::static_pointer_cast<HttpCardItem::StrengReply>(out);
        ASSERT_TRUE(result->obj() && result->obj()->strengs());
        std::vector<int32_t> coins;
        for (const auto& s : *result->obj()->strengs()) coins.push_back(s->coin());
        EXPECT_EQ(coins, c.stepCoins);
        EXPECT_EQ(Worn(1, 10001)->strengLv(), c.target);
        // Each level adds 0.05: level 4 gives 0.20.
        EXPECT_NEAR(Worn(1, 10001)->strengRate(), 0.05f * static_cast<float>(c.target), 1e-4);
        EXPECT_EQ(Player().coin(), c.coinAfter);
    }
}

TEST_F(HttpUserCardTest, EnchantingSendsTheCallersRecordWithItsMaterials) {
    Gm("item 10001 1");
    // Enchanting works on a worn item, so it is put on first.
    ASSERT_TRUE(Run<RespBase>([](auto d, auto f) {
                    HttpUserCard().AddCardItem(
                        1, 10001, [d](const auto& r) { d(r); }, f);
                })->isSuccess());
    auto info = std::make_shared<EnchantInfo>();
    info->cardId(1);
    info->itemId(10001);
    // A list of one entry, which stands for two of 12001.
    info->userItems(std::make_shared<List<Ptr<UserItem>>>(1, std::make_shared<UserItem>(12001, 2)));
    auto reply = Run<RespBase>([&](auto d, auto f) { HttpCardItem().EnchantCardItem(info, d, f); });
    ASSERT_TRUE(reply && reply->isSuccess()) << (reply ? reply->state() : 0);
    JsonData sent = LastPayload("Streng/enchant_card_item");
    EXPECT_EQ(Number(sent, "cardId"), 1);
    EXPECT_EQ(Number(sent, "itemId"), 10001);
    ASSERT_TRUE(Has(sent, "userItems") && sent["userItems"].Count() == 1);
    EXPECT_EQ(Number(sent["userItems"][0], "itemId"), 12001);
    EXPECT_EQ(Number(sent["userItems"][0], "itemCount"), 2);
    // 12001 gives 50 energy each (its own row wins over its kind's); 10 coins a point.
    Ptr<CardItem> worn = Worn(1, 10001);
    // Two of 12001 at 50 each.
    EXPECT_EQ(worn->enchantEngrgy(), 100);
    EXPECT_EQ(worn->enchantStar(), 1) << "100 energy reaches exactly star 1";
    EXPECT_NEAR(worn->enchantRate(), 0.1f, 1e-4);
    // 100 points at 10 coins each take the whole 1000 the player starts with.
    EXPECT_EQ(Player().coin(), 0);
    EXPECT_EQ(Own(12001), 1);

    // The same record is sent again with new materials. One more 12001 would give 50 energy for
    // 500 coins, but none are left, so it is refused.
    info->userItems(std::make_shared<List<Ptr<UserItem>>>(1, std::make_shared<UserItem>(12001, 1)));
    auto refused = Run<RespBase>([&](auto d, auto f) { HttpCardItem().EnchantCardItem(info, d, f); });
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->state(), 402);
    EXPECT_EQ(Worn(1, 10001)->enchantEngrgy(), 100);
    // The material offered in the refused request is still in the bag.
    EXPECT_EQ(Own(12001), 1);
}

}  // namespace
}  // namespace Zentro::Glimmark::DataEngine::Testing
