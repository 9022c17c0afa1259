// Purchases on the platform stand-ins against the loopback servers: the store path end to end,
// the refusals before anything is sent, a store failure, purchases the store redelivers after a
// crash (found by their transaction's or their product's token, or by neither), the confirmation's
// failures, and the payment plug-in's statuses.
#include "client/app/purchase/Purchaser.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "client/app/testing/LoggedInDeviceTest.h"
#include "dataengine/DataManage.h"
#include "model/account/UserDetail.h"
#include "platform/engine/Engine.h"

namespace {

namespace Model = Zentro::Glimmark::Model;

// The design tables' products: one the store lists, one without a store id.
constexpr int32_t Listed = 1;
constexpr int32_t Unlisted = 2;
constexpr const char* ListedId = "crystal.60";

// Has no state of its own: data, store, pay and t come from the base. P() looks the instance up on
// each call because tests destroy and recreate it, and it may be used only while one exists.
class PurchaserTest : public AppTesting::LoggedInDeviceTest {
protected:
    Purchaser& P() { return *Purchaser::Current(); }
    Model::Ptr<Model::PayProduct> Product(int32_t id) { return data->GameInfo()->Daily()->PayProducts[id]; }
    int32_t Crystals() { return data->AccInfo()->UserInfo()->crystal(); }
    // Reads with the same device-wide flag the purchaser writes with; without it the tokens would
    // be looked for in another place.
    std::string Token(const std::string& key) { return data->GetCusomValue<std::string>(key, true); }
    std::string OrderToken() { return Token(std::string(Purchaser::OrderKeyPrefix) + ListedId); }

    // Logged in on `channel`, the store started (standard stores) and ready.
    void Ready(ChannelCode channel = ChannelCode::AGPF, const std::string& byGcid = "") {
        Start(channel);
        // A failed ASSERT leaves only this helper, not the test that called it, so later failures
        // in a test may stem from here.
        ASSERT_TRUE(LogIn(byGcid));
        ASSERT_NE(Purchaser::Current(), nullptr);
        // Other channels pay through the plug-in and need no store start.
        if (channel != ChannelCode::AGPF) return;
        P().Initialize();
        // The product appears once OnInitialized has copied the catalogue, which makes it the sign
        // that the store is ready.
        ASSERT_TRUE(PumpUntil([&] { return P().GetStoreProduct(Product(Listed)).has_value(); }));
    }
    std::string Analytics() const {
        std::ifstream in(AnalyticsFile());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Both are tested because they change at different times: the flag rises with the order
    // request, the transaction appears only with its reply.
    bool Idle() { return !P().purchaseInProgress() && !P().payTransaction(); }
};

TEST_F(PurchaserTest, TheStorePathOrdersPaysConfirmsAndCredits) {
    // Before the store started there is no store product.
    Start(ChannelCode::AGPF);
    ASSERT_TRUE(LogIn());
    EXPECT_FALSE(P().GetStoreProduct(Product(Listed)));
    P().Initialize();
    ASSERT_TRUE(PumpUntil([&] { return P().GetStoreProduct(Product(Listed)).has_value(); }));
    // Initialize skips products without a store id, so this one has no entry even after the start.
    EXPECT_FALSE(P().GetStoreProduct(Product(Unlisted)));

    const int32_t before = Crystals();
    // Seen gives running totals, so the checks below compare with the counts taken here.
    const size_t orders = Seen("Pay/req_ios_buy_item"), confirms = Seen("Pay/pay_ios_item");
    int done = 0;
    P().PurchaseProduct(Product(Listed), [&] { ++done; });
    // True before anything is pumped, as the flag goes up inside the call itself.
    EXPECT_TRUE(P().purchaseInProgress());
    ASSERT_TRUE(PumpUntil([&] { return done > 0; }));
    Settle();
    // Checked after Settle and not at the first callback, so a duplicate arriving by then would
    // show in the counts.
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(Idle());
    EXPECT_EQ(Seen("Pay/req_ios_buy_item"), orders + 1);
    EXPECT_EQ(Seen("Pay/pay_ios_item"), confirms + 1);
    // The first purchase doubles (2 x 60) and brings its item (60 crystals).
    EXPECT_EQ(Crystals(), before + 180);
    EXPECT_TRUE(Product(Listed)->isPayed());
    // An empty list shows that Forget confirmed the purchase to the store.
    EXPECT_TRUE(store->Pending().empty());
    EXPECT_EQ(OrderToken(), "");
    EXPECT_NE(Analytics().find(R"("event":"pay","frame")"), std::string::npos);
    // The value is AppStoreSource.
    EXPECT_NE(Analytics().find(R"("source":"1")"), std::string::npos);
    EXPECT_EQ(OpenBox(), nullptr);
}

TEST_F(PurchaserTest, RefusalsSendNothing) {
    Ready();
    const size_t firstOrders = Seen("Pay/req_ios_buy_item");
    // A second purchase while one is under way keeps the first caller's callback.
    int first = 0, second = 0;
    P().PurchaseProduct(Product(Listed), [&] { ++first; });
    // Refused at the busy test, before callBack is assigned, so second stays 0 while the first
    // purchase runs to its end.
    P().PurchaseProduct(Product(Listed), [&] { ++second; });
    t->Step(1);
    EXPECT_NE(BoxText().find("之前的支付仍未完成"), std::string::npos);
    ASSERT_TRUE(PumpUntil([&] { return first > 0; }));
    Settle();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    // One order for two calls: the refused one never reached the server.
    EXPECT_EQ(Seen("Pay/req_ios_buy_item"), firstOrders + 1);
    CloseBoxes();

    // A product the store does not list: an empty store id, or one gone from the catalogue.
    const size_t orders = Seen("Pay/req_ios_buy_item");
    P().PurchaseProduct(Product(Unlisted), [&] { ++second; });
    t->Step(1);
    EXPECT_NE(BoxText().find("对不起，支付失败，请重试"), std::string::npos);
    CloseBoxes();
    Settle();
    EXPECT_EQ(Seen("Pay/req_ios_buy_item"), orders);
    EXPECT_TRUE(Idle());
    const std::vector<Platform::StoreProduct> listed = store->catalogue;
    // Emptied after the start, so the purchaser's own copy still lists the product; the refusal
    // comes from asking the live store.
    store->catalogue.clear();
    P().PurchaseProduct(Product(Listed), [&] { ++second; });
    t->Step(1);
    EXPECT_NE(BoxText().find("对不起，支付失败，请重试"), std::string::npos);
    CloseBoxes();
    Settle();
    EXPECT_EQ(Seen("Pay/req_ios_buy_item"), orders);
    // Put back so that the next case gets past the listing test and reaches the server.
    store->catalogue = listed;

    // An order the server refuses clears the busy flag and runs nothing.
    Fault("Pay/req_ios_buy_item=error:0@1");
    P().PurchaseProduct(Product(Listed), [&] { ++second; });
    ASSERT_TRUE(PumpUntil([&] { return !P().purchaseInProgress(); }));
    CloseBoxes();
    EXPECT_EQ(second, 0);
    // The refusal came before the store was asked, so no money was taken.
    EXPECT_TRUE(store->Pending().empty());
}

TEST_F(PurchaserTest, AStoreFailureEndsTheTransactionWithItsReason) {
    Ready();
    const size_t confirms = Seen("Pay/pay_ios_item");
    struct Case {
        const char* error;
        bool disabledText;
    };
    // Of the two reasons, only PurchasingUnavailable adds the hint about disabled purchases; both
    // show the generic text.
    for (const Case c : {Case{"PurchasingUnavailable", true}, Case{"UserCancelled", false}}) {
        SCOPED_TRACE(c.error);
        // Set in each round, as it applies to the next purchase only.
        store->failNextPurchase = c.error;
        int done = 0;
        P().PurchaseProduct(Product(Listed), [&] { ++done; });
        ASSERT_TRUE(PumpUntil([&] { return OpenBox() != nullptr && !P().purchaseInProgress(); }));
        EXPECT_NE(BoxText().find("对不起，支付失败"), std::string::npos);
        EXPECT_EQ(BoxText().find("您禁用了内购功能") != std::string::npos, c.disabledText) << BoxText();
        EXPECT_TRUE(Idle());
        // The token was stored before the store was asked; the failure has to remove it, since
        // there is no payment to settle.
        EXPECT_EQ(OrderToken(), "");
        CloseBoxes();
        Settle();
        EXPECT_EQ(done, 0);
    }
    // Across both rounds no receipt was sent.
    EXPECT_EQ(Seen("Pay/pay_ios_item"), confirms);
}

TEST_F(PurchaserTest, ACrashBeforeTheServerAnsweredIsSettledAtTheNextStart) {
    Ready();
    // The confirmation fails in transport: the purchase is paid, the server has not credited it.
    Fault("Pay/pay_ios_item=http500@1");
    const size_t confirms = Seen("Pay/pay_ios_item");
    P().PurchaseProduct(Product(Listed), nullptr);
    // The open box is the retry offer, left unanswered, so the purchase is still unconfirmed when
    // the process ends.
    ASSERT_TRUE(PumpUntil([&] { return Seen("Pay/pay_ios_item") == confirms + 1 && OpenBox() != nullptr; }));
    ASSERT_EQ(store->Pending().size(), 1u);
    const std::string transaction = store->Pending().front().transactionId;
    // The store's report moved the token from the product's key to the transaction's, which is
    // where the next start has to find it.
    EXPECT_FALSE(Token(transaction).empty());
    EXPECT_EQ(OrderToken(), "");
    const int32_t before = Crystals();

    // The process ends; the next one has a new store on the same file and a new data manager on
    // the same store folder.
    const std::string account = gcid;
    // The running app goes first, since it still uses the data manager and the store that are
    // replaced below.
    t.reset();
    DataManagerLoader::Reset();
    data = std::make_unique<Zentro::Glimmark::DataEngine::DataManage>();
    store = std::make_unique<Platform::AppStore>(StoreFile());
    Install();
    // The new store read the unconfirmed purchase back from its file.
    ASSERT_EQ(store->Pending().size(), 1u);
    // Logs in to the same account, so the credit can be compared with the crystals counted before.
    Ready(ChannelCode::AGPF, account);
    ASSERT_TRUE(PumpUntil([&] { return BoxText().find("上一笔支付") != std::string::npos; }));
    EXPECT_NE(BoxText().find("您的上一笔支付操作已经成功完成！感谢购买！"), std::string::npos);
    EXPECT_TRUE(store->Pending().empty());
    EXPECT_EQ(Token(transaction), "");
    // The failed confirmation credited nothing, so this still counts as the first purchase: 2 x 60
    // + 60 = 180.
    EXPECT_EQ(Crystals(), before + 180);
}

TEST_F(PurchaserTest, AStoreGoneBeforeItsReportIsSettledByTheProductsToken) {
    Ready();
    const size_t confirms = Seen("Pay/pay_ios_item");
    P().PurchaseProduct(Product(Listed), nullptr);
    // The store has taken the money and not yet reported it.
    ASSERT_TRUE(PumpUntil([&] { return !store->Pending().empty(); }));
    // Without a report the token still sits under the product's key, so this run covers the second
    // lookup in ProcessPurchase.
    EXPECT_FALSE(OrderToken().empty());
    // The purchaser goes before the store, as it holds plain pointers to it.
    t->GetEngine().Destroy(P().GetNode());
    store.reset();
    t->Step(1);
    ASSERT_EQ(Purchaser::Current(), nullptr);

    store = std::make_unique<Platform::AppStore>(StoreFile());
    Install();
    // The app itself keeps running here, so a new purchaser is added by hand and started below.
    t->GetEngine().CreateNode("Purchaser").AddComponent<Purchaser>();
    t->Step(1);
    ASSERT_NE(Purchaser::Current(), nullptr);
    P().Initialize();
    ASSERT_TRUE(PumpUntil([&] { return BoxText().find("上一笔支付") != std::string::npos; }));
    EXPECT_TRUE(store->Pending().empty());
    EXPECT_EQ(OrderToken(), "");
    // One confirmation in all, sent by the second purchaser; the first never got a report to
    // settle.
    EXPECT_EQ(Seen("Pay/pay_ios_item"), confirms + 1);
}

TEST_F(PurchaserTest, APendingPurchaseWithoutAnyTokenIsConfirmedWithoutTheServer) {
    {
        std::ofstream out(StoreFile());
        // One pending purchase, tab-separated: product id, transaction id, receipt. No token is
        // stored under T1-7 or under the product's key.
        out << ListedId << "\tT1-7\treceipt:" << ListedId << ":T1-7\n";
    }
    store = std::make_unique<Platform::AppStore>(StoreFile());
    Install();
    ASSERT_EQ(store->Pending().size(), 1u);
    const size_t confirms = Seen("Pay/pay_ios_item");
    Ready();
    Settle();
    EXPECT_TRUE(store->Pending().empty());
    EXPECT_EQ(Seen("Pay/pay_ios_item"), confirms);
    // The purchase is closed silently, without the message a settled earlier payment shows.
    EXPECT_EQ(OpenBox(), nullptr);
}

TEST_F(PurchaserTest, AFailedConfirmationForgetsOnlyAServersOwnRefusal) {
    Ready();
    struct Case {
        const char* fault;
        bool confirmed;
        bool credited;
    };
    for (const Case c : {Case{"http500", true, true}, Case{"notjson", false, false},
                         Case{"state:10006", false, false}, Case{"error:0", true, false}}) {
        SCOPED_TRACE(c.fault);
        Fault(std::string("Pay/pay_ios_item=") + c.fault + "@1");
        // Kept purchases pile up over the rounds: the four rounds start with 0, 0, 1 and 2
        // pending, because only the second and third leave theirs behind.
        const size_t pendingBefore = store->Pending().size();
        const size_t sent = Seen("Pay/pay_ios_item");
        int done = 0;
        P().PurchaseProduct(Product(Listed), [&] { ++done; });
        ASSERT_TRUE(PumpUntil([&] { return Seen("Pay/pay_ios_item") == sent + 1; }));
        ASSERT_EQ(store->Pending().size(), pendingBefore + 1);
        // The newest purchase is last, behind those kept by earlier rounds.
        const std::string transaction = store->Pending().back().transactionId;
        Settle();
        if (std::string(c.fault) == "http500") {
            // The retry box keeps the purchase under way; its Retry settles it.
            EXPECT_TRUE(P().purchaseInProgress());
            ASSERT_TRUE(ConfirmBox());
            ASSERT_TRUE(PumpUntil([&] { return done > 0; }));
        } else {
            ASSERT_TRUE(PumpUntil([&] { return !P().purchaseInProgress(); }));
        }
        Settle();
        EXPECT_EQ(done, c.credited ? 1 : 0);
        EXPECT_TRUE(Idle());
        bool kept = false;
        // Searched by id, since purchases of earlier rounds may still be in the list.
        for (const Platform::StorePurchase& p : store->Pending()) kept |= p.transactionId == transaction;
        EXPECT_EQ(kept, !c.confirmed);
        // Token and pending purchase go or stay together: one kept without the other could not be
        // settled later.
        EXPECT_EQ(Token(transaction).empty(), c.confirmed);
        CloseBoxes();
    }
}

TEST_F(PurchaserTest, ThePluginPathPaysOnlyOn9000) {
    // This channel isn't a standard store, so the purchaser is never initialized and the plug-in
    // path needs no store product.
    Ready(ChannelCode::AOF);
    const size_t storeOrders = Seen("Pay/req_ios_buy_item");
    struct Case {
        const char* status;
        bool paid;
    };
    for (const Case c : {Case{"9000", true}, Case{"", false}, Case{"6001", false}}) {
        SCOPED_TRACE(c.status);
        pay.nextStatus = c.status;
        const size_t confirms = Seen("Pay/pay_ali_item");
        int done = 0;
        P().PurchaseProduct(Product(Listed), [&] { ++done; });
        EXPECT_TRUE(P().purchaseInProgress());
        // Either outcome ends the wait: the callback when paid, the message box when not.
        ASSERT_TRUE(PumpUntil([&] { return done > 0 || OpenBox() != nullptr; }));
        Settle();
        EXPECT_EQ(done, c.paid ? 1 : 0);
        // The server is told of a payment only for the paid status.
        EXPECT_EQ(Seen("Pay/pay_ali_item"), confirms + (c.paid ? 1 : 0));
        EXPECT_TRUE(Idle());
        if (!c.paid) {
            EXPECT_NE(BoxText().find("对不起，支付失败，请重试"), std::string::npos);
        }
        CloseBoxes();
    }
    // The value is AliPaySource, recorded by the one paid round.
    EXPECT_NE(Analytics().find(R"("source":"2")"), std::string::npos);
    // No round asked the server for a store order.
    EXPECT_EQ(Seen("Pay/req_ios_buy_item"), storeOrders);
}

}  // namespace
