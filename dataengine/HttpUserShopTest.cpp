// The shop, payment and point purchases over real HTTP against the loopback game server: what each
// request carries, what each reply changes in the account, and how the server refuses.
#include <gtest/gtest.h>

#include "dataengine/HttpUserPay.h"
#include "dataengine/HttpUserPoint.h"
#include "dataengine/HttpUserShop.h"
#include "dataengine/MetaOpsFixture.h"
#include "dataengine/TimerManager.h"
#include "model/session/BattleInfo.h"

namespace Zentro::Glimmark::DataEngine::Testing {
namespace {

using namespace Model;

// The tests start from 1000 coins, 100 crystals and VIP 0, and the amounts expected below are
// counted from there.
class HttpUserShopTest : public MetaOpsTest {};

TEST_F(HttpUserShopTest, AShopSellsEachGoodOnceUntilARefreshThatCostsCrystals) {
    Outcome listed = Run([](auto done, auto failed) { HttpUserShop().GetShopList(ShopType::stNormal, done, failed); });
    ASSERT_TRUE(listed.ok());
    // The request's item id is 0 here and is left out of the text, so only the shop type travels.
    EXPECT_EQ(LastPayload("Shop/get_shop_list").ToJson(), R"({"shopType":1})");
    // The outcome keeps the reply as its base type. The cast is not checked at run time, so the
    // type named here has to be the one the call was made with.
    auto shop = std::static_pointer_cast<HttpUserShop::ShopReply>(listed.done)->obj();
    ASSERT_TRUE(shop && shop->shopList());
    ASSERT_EQ(shop->shopList()->size(), 2u);
    EXPECT_EQ(shop->refreshCrystal(), 20);  // "n*10+10", first refresh
    EXPECT_GT(shop->nextCd(), 0);
    Ptr<UserShop> robe = (*shop->shopList())[0];
    EXPECT_EQ(robe->itemId(), 10001);

    // The good is marked before the caller hears of it.
    int32_t markedAtCompletion = -1;
    // The completion is wrapped to read the mark at the moment the caller is told, and then passes
    // the reply on so that Run still gets its result. A value of -1 would mean that it was never
    // called.
    Outcome bought = Run([&](auto done, auto failed) {
        HttpUserShop().BuyShopItem(
            robe,
            [&, done](const Ptr<HttpUserShop::ItemsReply>& r) {
                markedAtCompletion = robe->isBuy();
                done(r);
            },
            failed);
    });
    ASSERT_TRUE(bought.ok());
    EXPECT_EQ(LastPayload("Shop/buy_shop_item").ToJson(), R"({"shopType":1,"itemId":10001})");
    EXPECT_EQ(markedAtCompletion, 1);
    // The good costs 100 of the 1000 coins.
    EXPECT_EQ(User().coin(), 900);
    EXPECT_EQ(Held(10001), 1);

    // The good is already marked, but BuyShopItem checks only that there is one, so the request
    // goes out again. The server answers with 410 and takes no coins.
    Outcome again = Run([&](auto done, auto failed) { HttpUserShop().BuyShopItem(robe, done, failed); });
    EXPECT_EQ(again.state(), 410);
    EXPECT_EQ(LastBox(), "Already done");
    EXPECT_EQ(User().coin(), 900);

    Outcome refreshed =
        Run([](auto done, auto failed) { HttpUserShop().RefreshShopList(ShopType::stNormal, done, failed); });
    ASSERT_TRUE(refreshed.ok());
    // 100 crystals less the 20 quoted in the first list.
    EXPECT_EQ(User().crystal(), 80);
    EXPECT_EQ(Bought(ActionType::atBuyShop), 1);
    auto fresh = std::static_pointer_cast<HttpUserShop::ShopReply>(refreshed.done)->obj();
    EXPECT_EQ((*fresh->shopList())[0]->isBuy(), 0);
    // The price formula with n = 2 gives 30 for the next refresh.
    EXPECT_EQ(fresh->refreshCrystal(), 30);

    // VIP 0 refreshes once a day; higher VIP levels more often.
    Outcome second =
        Run([](auto done, auto failed) { HttpUserShop().RefreshShopList(ShopType::stNormal, done, failed); });
    EXPECT_EQ(second.state(), 405);
    EXPECT_EQ(LastBox(), "VIP level too low");
    // The refused refresh costs nothing, so the balance stays where the first one left it.
    EXPECT_EQ(User().crystal(), 80);
}

TEST_F(HttpUserShopTest, ABuyWithoutItsGoodSendsNothingAndFails) {
    const size_t before = Seen("Shop/buy_shop_item");
    Outcome o = Run([](auto done, auto failed) { HttpUserShop().BuyShopItem(nullptr, done, failed); });
    EXPECT_EQ(o.state(), static_cast<int32_t>(ErrorPathType::eptParamError));
    // An equal count shows that the call stopped before any request was posted.
    EXPECT_EQ(Seen("Shop/buy_shop_item"), before);
}

TEST_F(HttpUserShopTest, PointPurchasesArePricedByTheirRowsAndLimitedByVip) {
    // Below the maximum of 10, so that buying skill points has something to fill.
    User().skillPt(3);
    struct Case {
        const char* op;
        std::function<void(HttpCompletedEventHandler<RespBase>, HttpCompletedEventHandler<RespBase>)> send;
        int32_t price;  // crystals
        std::function<void()> check;
    };
    // The four prices add up to 20 + 10 + 40 + 30 = 100, exactly the crystals the account starts
    // with. Raising one of them would make a later purchase fail for lack of crystals.
    const Case cases[] = {
        {"Point/buy_user_skill", [](auto d, auto f) { HttpUserPoint().BuyUserSkill(d, f); }, 20,
         [&] { EXPECT_EQ(User().skillPt(), 10) << "filled to the maximum"; }},
        {"Point/buy_user_bread", [](auto d, auto f) { HttpUserPoint().BuyUserBread(d, f); }, 10,
         [&] { EXPECT_EQ(User().bread(), 20); }},
        {"Point/buy_user_pvp", [](auto d, auto f) { HttpUserPoint().BuyUserPvp(d, f); }, 40, [] {}},
        {"Point/reset_user_pvp", [](auto d, auto f) { HttpUserPoint().ResetUserPvp(d, f); }, 30, [] {}},
    };
    // A running balance: each price is taken off in turn, so a wrong charge shows at the purchase
    // that made it.
    int32_t crystal = User().crystal();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        Outcome o = Run([&](auto done, auto failed) { c.send(done, failed); });
        ASSERT_TRUE(o.ok());
        crystal -= c.price;
        EXPECT_EQ(User().crystal(), crystal);
        c.check();
    }
    // Each is allowed once at VIP 0; the crystals stay.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        Outcome o = Run([&](auto done, auto failed) { c.send(done, failed); });
        // The first round left 0 crystals, yet the answer is 405 and not the 403 given for too few
        // crystals. The VIP limit is thus decided before the balance.
        EXPECT_EQ(o.state(), 405);
        EXPECT_EQ(User().crystal(), crystal);
    }
}

TEST_F(HttpUserShopTest, CoinsAreBoughtInOneRequestForTheCountSent) {
    // Three coin purchases cost 120 crystals, more than the 100 at the start, so crystals are
    // bought first.
    auto crystals = std::make_shared<PayProduct>();
    crystals->tid(1);
    ASSERT_TRUE(Run([&](auto d, auto f) { HttpUserPay().BuyProductItem(crystals, d, f); }).ok());
    ASSERT_EQ(User().crystal(), 280);
    Outcome o = Run([](auto done, auto failed) { HttpUserPoint().BuyUserCoin(3, done, failed); });
    ASSERT_TRUE(o.ok()) << o.state() << " " << LastBox();
    auto lines = std::static_pointer_cast<HttpUserPoint::ComItemsReply>(o.done)->list();
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->size(), 3u) << "the count travels as the source id";
    EXPECT_EQ(Bought(ActionType::atBuyCoin), 3);
    // The price rises with each of the three purchases inside the one request: 280 - 120 leaves
    // 160.
    EXPECT_EQ(User().crystal(), 280 - (30 + 40 + 50));  // "n*10+20" for n = 1..3
    EXPECT_EQ(User().coin(), 1000 + 3 * 10000);

    // The 160 crystals left would cover the next price of 60, so it is the limit of three at VIP 0
    // that refuses this one.
    Outcome more = Run([](auto done, auto failed) { HttpUserPoint().BuyUserCoin(1, done, failed); });
    EXPECT_EQ(more.state(), 405);
}

TEST_F(HttpUserShopTest, TooFewCrystalsIsRefusedWithTheCrystalPath) {
    ASSERT_TRUE(Run([](auto d, auto f) { HttpUserPoint().BuyUserCoin(2, d, f); }).ok());  // 30 + 40 of 100
    Outcome o = Run([](auto d, auto f) { HttpUserPoint().BuyUserSkill(d, f); });
    ASSERT_TRUE(o.ok());                                                              // 20 of the remaining 30
    // The arena purchase has not been used in this test, so its own limit cannot be what refuses
    // it.
    Outcome refused = Run([](auto d, auto f) { HttpUserPoint().BuyUserPvp(d, f); });  // 40 > 10
    EXPECT_EQ(refused.state(), 403);
    EXPECT_EQ(LastBox(), "Not enough crystals");
}

TEST_F(HttpUserShopTest, ArenaPurchasesEndTheArenaCountdown) {
    TimerManager& shared = TimerManager::SharedInstance();
    // Registered after the shared manager was fetched, so that the fake is in place whatever that
    // call did.
    ITimerManage::Register(&timers);  // the road keeps the fixture's fake
    // The plus signs turn the two lambdas into function pointers of one type; a braced list in a
    // for loop needs all its elements to have the same type.
    for (auto buy : {+[](HttpCompletedEventHandler<RespBase> d, HttpCompletedEventHandler<RespBase> f) {
                         HttpUserPoint().BuyUserPvp(d, f);
                     },
                     +[](HttpCompletedEventHandler<RespBase> d, HttpCompletedEventHandler<RespBase> f) {
                         HttpUserPoint().ResetUserPvp(d, f);
                     }}) {
        // Adds one for each arena entry in the list and ignores countdowns of other types.
        auto countdowns = [&] {
            size_t n = 0;
            for (const TimeInfo& t : shared.getTimeList()) n += t.timeType == LastTimeType::lttPvp;
            return n;
        };
        // Started anew in each round, because the purchase of the round before removed it. Without
        // an entry to begin with, a count of 0 at the end would show nothing.
        shared.ResetPvpTimer(shared.getServerTime(), shared.getServerTime() + 600000);
        ASSERT_EQ(countdowns(), 1u);
        ASSERT_TRUE(Run(buy).ok());
        EXPECT_EQ(countdowns(), 0u);
    }
}

TEST_F(HttpUserShopTest, ADirectPurchaseCreditsCrystalsAndRaisesTheVipLevel) {
    Outcome listed = Run([](auto d, auto f) { HttpUserPay().GetProductList(d, f); });
    ASSERT_TRUE(listed.ok());
    auto products = std::static_pointer_cast<HttpUserPay::ProductsReply>(listed.done)->list();
    ASSERT_EQ(products->size(), 2u);
    // The same object is handed to both purchases, so the paid mark can be followed on it.
    Ptr<PayProduct> crystals = (*products)[0];
    EXPECT_FALSE(crystals->isPayed());

    ASSERT_TRUE(Run([&](auto d, auto f) { HttpUserPay().BuyProductItem(crystals, d, f); }).ok());
    EXPECT_EQ(Number(LastPayload("Pay/buy_product_item"), "tid"), 1);
    EXPECT_TRUE(crystals->isPayed());
    EXPECT_EQ(crystals->showDesc(), "60 crystals");
    EXPECT_EQ(User().crystal(), 100 + 120 + 60);  // doubled the first time, and the product's 60
    // Only the 60 paid crystals count towards the level, not the 180 received, so VIP 1 is not
    // reached yet.
    EXPECT_EQ(User().vip(), 0);

    ASSERT_TRUE(Run([&](auto d, auto f) { HttpUserPay().BuyProductItem(crystals, d, f); }).ok());
    // The second purchase is no longer doubled: 60 paid and the product's 60 make 400.
    EXPECT_EQ(User().crystal(), 280 + 60 + 60);
    EXPECT_EQ(User().payCrystal(), 120);
    EXPECT_EQ(User().vip(), 1) << "VIP 1 is reached at 100 paid";

    Outcome relisted = Run([](auto d, auto f) { HttpUserPay().GetProductList(d, f); });
    // The list is fetched again, so the mark comes from the server and not from the object changed
    // above.
    EXPECT_TRUE((*std::static_pointer_cast<HttpUserPay::ProductsReply>(relisted.done)->list())[0]->isPayed());
}

// Follows an order from its token, through the signature the caller fills in, to the confirmation.
// Crystals are credited only at that last step.
TEST_F(HttpUserShopTest, AnOrderIsConfirmedOnceOnItsOwnRoad) {
    auto products = std::make_shared<PayProduct>();
    products->tid(2);
    products->productDesc("300 crystals over 30 days");

    Outcome ordered = Run([&](auto d, auto f) { HttpUserPay().ReqIosBuyItem(products, d, f); });
    ASSERT_TRUE(ordered.ok());
    Ptr<UserPay> order = std::static_pointer_cast<HttpUserPay::OrderReply>(ordered.done)->obj();
    ASSERT_TRUE(order);
    EXPECT_FALSE(order->payToken().empty());
    EXPECT_EQ(User().crystal(), 100) << "an order alone pays nothing";

    // The order has to carry the signature before it is confirmed, because both it and the token
    // are sent from this object.
    order->paySignature("store-receipt-1");
    ASSERT_TRUE(Run([&](auto d, auto f) { HttpUserPay().PayIosItem(products, order, d, f); }).ok());
    JsonData sent = LastPayload("Pay/pay_ios_item");
    EXPECT_EQ(sent["payToken"].GetString(), order->payToken());
    EXPECT_EQ(sent["paySignature"].GetString(), "store-receipt-1");
    EXPECT_TRUE(products->isPayed());
    EXPECT_EQ(User().crystal(), 100 + 300 + 300);  // and the first-purchase gift

    struct Case {
        const char* name;
        std::function<void(HttpCompletedEventHandler<HttpUserPay::OrderReply>, HttpCompletedEventHandler<RespBase>)>
            send;
        int32_t state;
    };
    // Ordered but not yet paid, so the third refusal below has a real token that belongs to the
    // other road.
    auto ali = std::make_shared<PayProduct>();
    ali->tid(1);
    Outcome aliOrdered = Run([&](auto d, auto f) { HttpUserPay().ReqAliBuyItem(ali, d, f); });
    ASSERT_TRUE(aliOrdered.ok());
    Ptr<UserPay> aliOrder = std::static_pointer_cast<HttpUserPay::OrderReply>(aliOrdered.done)->obj();
    // A second confirmation gets 410, as a good bought twice does. A token the store road does not
    // know gets 301, and so does a valid one from the other road.
    const Case refusals[] = {
        {"twice", [&](auto d, auto f) { HttpUserPay().PayIosItem(products, order, d, f); }, 410},
        {"unknown token", [](auto d, auto f) { HttpUserPay().PayIosItemExt("O9-9", "r", d, f); }, 301},
        {"the plug-in's order in the store",
         [&](auto d, auto f) { HttpUserPay().PayIosItemExt(aliOrder->payToken(), "r", d, f); }, 301},
    };
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run(c.send).state(), c.state);
        // 100 + 300 + 300 = 700, and none of the refusals may move it.
        EXPECT_EQ(User().crystal(), 700);
    }
    EXPECT_EQ(Run([](auto d, auto f) { HttpUserPay().PayAliItem(nullptr, nullptr, d, f); }).state(),
              static_cast<int32_t>(ErrorPathType::eptParamError));

    // The refused try on the store road did not use up this order: on its own road it is still
    // paid, which brings the balance to 880.
    ASSERT_TRUE(Run([&](auto d, auto f) { HttpUserPay().PayAliItem(ali, aliOrder, d, f); }).ok());
    EXPECT_TRUE(ali->isPayed());
    EXPECT_EQ(User().crystal(), 700 + 120 + 60);
}

// Confirms with the bare token and receipt, as there is no product object to hand over. The
// crystals are credited all the same, but the product ordered earlier stays unmarked.
TEST_F(HttpUserShopTest, ARecoveredStorePurchaseMarksNoProduct) {
    auto product = std::make_shared<PayProduct>();
    product->tid(1);
    Outcome ordered = Run([&](auto d, auto f) { HttpUserPay().ReqIosBuyItem(product, d, f); });
    ASSERT_TRUE(ordered.ok());
    const std::string token = std::static_pointer_cast<HttpUserPay::OrderReply>(ordered.done)->obj()->payToken();
    ASSERT_TRUE(Run([&](auto d, auto f) { HttpUserPay().PayIosItemExt(token, "receipt", d, f); }).ok());
    EXPECT_EQ(LastPayload("Pay/pay_ios_item").ToJson(), R"({"payToken":")" + token + R"(","paySignature":"receipt"})");
    EXPECT_FALSE(product->isPayed());
    // 120 for the doubled first purchase and the product's 60 make the 180.
    EXPECT_EQ(User().crystal(), 100 + 180);
}

TEST_F(HttpUserShopTest, VipGiftsAreListedWithTheirLevelAndTakenOnceReached) {
    Outcome listed = Run([](auto d, auto f) { HttpUserPay().GetPayList(d, f); });
    ASSERT_TRUE(listed.ok());
    auto rows = std::static_pointer_cast<HttpUserPay::PayListReply>(listed.done)->list();
    ASSERT_EQ(rows->size(), 3u);
    for (const auto& row : *rows) {
        SCOPED_TRACE(row->payId());
        ASSERT_TRUE(row->vipInfo());
        EXPECT_EQ(row->vipInfo()->vip(), row->payId());
    }
    Ptr<UserPayInfo> first = (*rows)[0];
    // At VIP 0 the first gift is out of reach; the same row is used again once the level is there.
    EXPECT_EQ(Run([&](auto d, auto f) { HttpUserPay().GotPayItem(first, d, f); }).state(), 405);
    EXPECT_EQ(LastPayload("Pay/got_pay_item").ToJson(), R"({"payId":1})");

    auto crystals = std::make_shared<PayProduct>();
    crystals->tid(1);
    // Each purchase pays 60 crystals and VIP 1 needs 100, so one would not be enough.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(Run([&](auto d, auto f) { HttpUserPay().BuyProductItem(crystals, d, f); }).ok());
    ASSERT_EQ(User().vip(), 1);
    // Read after the purchases, so that the difference below is the gift's 10 alone.
    const int32_t crystal = User().crystal();
    ASSERT_TRUE(Run([&](auto d, auto f) { HttpUserPay().GotPayItem(first, d, f); }).ok());
    // The state is changed on the row passed in, so the caller's list shows the gift as taken
    // without being fetched again.
    EXPECT_EQ(first->gotState(), 2);
    EXPECT_EQ(User().crystal(), crystal + 10);
    EXPECT_EQ(Run([&](auto d, auto f) { HttpUserPay().GotPayItem(first, d, f); }).state(), 410);
}

TEST_F(HttpUserShopTest, AVipGiftRowWithoutADesignLevelGetsNoVipInfo) {
    auto design = Model::Testing::FixtureCollection();
    auto& vips = *design->Daily()->VipPrivileges();
    // remove_if only moves the rows to keep to the front; erase then cuts off the rest. The
    // changed design has to be loaded before the list is requested.
    vips.erase(std::remove_if(vips.begin(), vips.end(), [](const auto& v) { return v->vip() == 3; }), vips.end());
    LoadDesign(*design);
    Outcome listed = Run([](auto d, auto f) { HttpUserPay().GetPayList(d, f); });
    ASSERT_TRUE(listed.ok());
    auto rows = std::static_pointer_cast<HttpUserPay::PayListReply>(listed.done)->list();
    ASSERT_EQ(rows->size(), 3u);
    EXPECT_TRUE((*rows)[1]->vipInfo());
    // The row of the missing level stays in the list and only its vipInfo is null, so a reader has
    // to check for that.
    EXPECT_EQ((*rows)[2]->vipInfo(), nullptr);
}

TEST_F(HttpUserShopTest, LevelCountsAreBoughtPerSubLevelFromVipOne) {
    // Sends the request through the HTTP base directly, with only the sub-level filled in.
    auto buy = [&](int32_t subLevelId) {
        auto asked = std::make_shared<BattleInfo>();
        asked->subLevelId(subLevelId);
        return Run([&](auto d, auto f) {
            HttpBase http;
            http.doAsyncWeb<RespBase>(http.getAccountByPath("Point/buy_level_count"),
                                      ParamHelper::getObjectParam(asked), d, f);
        });
    };
    EXPECT_EQ(buy(20101).state(), 405) << "VIP 0 buys no level counts";
    auto crystals = std::make_shared<PayProduct>();
    crystals->tid(1);
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(Run([&](auto d, auto f) { HttpUserPay().BuyProductItem(crystals, d, f); }).ok());
    ASSERT_EQ(User().vip(), 1);
    const int32_t crystal = User().crystal();
    ASSERT_TRUE(buy(20101).ok());
    EXPECT_EQ(User().crystal(), crystal - 20);
    // The purchases are counted under the action together with the sub-level id.
    EXPECT_EQ(Bought(ActionType::atBuyResetLvl, 20101), 1);
    EXPECT_EQ(buy(20101).state(), 405) << "VIP 1 buys one for each sub-level; VIP 2 buys two";
    // The limit for 20101 is used up, but 20102 has a count of its own and can still be bought.
    ASSERT_TRUE(buy(20102).ok());
    EXPECT_EQ(Bought(ActionType::atBuyResetLvl, 20102), 1);
    // An unknown sub-level is answered with 301, not with the 405 of the VIP limit.
    EXPECT_EQ(buy(99999).state(), 301);
}

}  // namespace
}  // namespace Zentro::Glimmark::DataEngine::Testing
