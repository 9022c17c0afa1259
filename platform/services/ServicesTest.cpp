/*
 * Drives the payment, push, share, store, analytics and URL services on a headless engine and
 * checks what they report, log and keep on disk. The fixture installs the service pump on the
 * stepper's engine, so an answer by callback arrives during stepper.Step and not inside the call
 * that asked for it; tests look at the captured variables before and after a step. Persistence is
 * checked by opening a second store on the same file.
 */
#include "platform/services/Services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/HeadlessStepper.h"

namespace Platform {
namespace {

class Services : public ::testing::Test {
protected:
    void SetUp() override {
        EngineLog::SetEcho(false);
        ServicePump::Install(stepper.GetEngine());
        // The log is reached through static functions, so entries of an earlier test would
        // otherwise sit in front of the ones checked here.
        ServiceLog::Clear();
        stepper.Step(1);
        // Named after the running test, so tests do not share files; removing it first drops what
        // an aborted run left behind.
        dir = std::filesystem::temp_directory_path() /
              ("glim-services-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    HeadlessStepper stepper;
    std::filesystem::path dir;
};

TEST_F(Services, CallbacksArriveOnTheNextFrame) {
    PayService pay;
    std::string status;
    pay.Pay("signed", [&](const std::string& s) { status = s; });
    EXPECT_EQ(status, "");
    stepper.Step(1);
    EXPECT_EQ(status, "9000");
    pay.nextStatus = "6001";  // the user cancelled
    pay.Pay("signed", [&](const std::string& s) { status = s; });
    stepper.Step(1);
    EXPECT_EQ(status, "6001");

    PushService push;
    std::string token;
    push.Register([&](const std::string& t) { token = t; });
    EXPECT_EQ(token, "");
    stepper.Step(1);
    EXPECT_EQ(token, "local-push-token");
    push.ScheduleLocalNotification("stamina", "体力已满", 1000);
    EXPECT_EQ(push.scheduled.size(), 1u);
    push.CancelAllLocalNotifications();
    EXPECT_TRUE(push.scheduled.empty());

    ShareService share;
    share.nextCode = "-1";
    std::string code;
    share.Share("shot.png", "title", "https://example.org", [&](const std::string& c) { code = c; });
    EXPECT_EQ(code, "");
    stepper.Step(1);
    EXPECT_EQ(code, "-1");

    // Every call is logged with its frame; the signed order itself is not.
    ASSERT_FALSE(ServiceLog::Calls().empty());
    EXPECT_EQ(ServiceLog::Calls().front().service, "pay");
    EXPECT_EQ(ServiceLog::Calls().front().detail.find("signed"), std::string::npos);
}

TEST_F(Services, StorePurchasesArePersistedUntilConfirmed) {
    const std::string file = (dir / "pending.txt").string();
    std::vector<StorePurchase> seen;
    bool ready = false;
    std::string firstId;
    {
        AppStore store(file);
        store.catalogue = {{"gem60", "60 钻石", "6.00"}};
        store.Initialize([&](const StorePurchase& p) { seen.push_back(p); }, [&](bool ok) { ready = ok; });
        stepper.Step(1);
        EXPECT_TRUE(ready);
        EXPECT_TRUE(seen.empty());

        store.Purchase("gem60");
        store.Purchase("gem60");
        // Set after two purchases, so it hits the third, seen[2]. The fourth asks for a product
        // that is not in the catalogue.
        store.failNextPurchase = "cancelled";
        store.Purchase("gem60");
        store.Purchase("nothing");
        EXPECT_TRUE(seen.empty());
        stepper.Step(1);
        // Four calls give four answers, in call order; the assert stops the test before seen is
        // indexed out of range.
        ASSERT_EQ(seen.size(), 4u);
        EXPECT_TRUE(seen[0].ok);
        EXPECT_FALSE(seen[0].transactionId.empty());
        EXPECT_NE(seen[0].receipt.find(seen[0].transactionId), std::string::npos);
        EXPECT_NE(seen[0].transactionId, seen[1].transactionId);
        EXPECT_EQ(seen[2].error, "cancelled");
        EXPECT_FALSE(seen[3].ok);
        firstId = seen[0].transactionId;
        store.Confirm(firstId);
        // Two of the four failed and were not kept, and one is now confirmed: 4 - 2 - 1 = 1.
        EXPECT_EQ(store.Pending().size(), 1u);
    }
    // The next run redelivers the unconfirmed one before it reports ready, and a new purchase
    // never reuses a kept id.
    seen.clear();
    ready = false;
    AppStore again(file);
    again.catalogue = {{"gem60", "60 钻石", "6.00"}};
    ASSERT_EQ(again.Pending().size(), 1u);
    const std::string keptId = again.Pending()[0].transactionId;
    again.Initialize([&](const StorePurchase& p) { seen.push_back(p); }, [&](bool ok) { ready = ok; });
    stepper.Step(1);
    // One, not two: the confirmed purchase must not be delivered again.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].transactionId, keptId);
    EXPECT_TRUE(ready);
    again.Purchase("gem60");
    stepper.Step(1);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NE(seen[1].transactionId, keptId);
    again.Confirm(keptId);
    ASSERT_EQ(again.Pending().size(), 1u);
    EXPECT_EQ(again.Pending()[0].transactionId, seen[1].transactionId);
}

TEST_F(Services, AStoreGoneBeforeItsDeliveriesIsNotCalledBack) {
    const std::string file = (dir / "pending.txt").string();
    int delivered = 0, ready = 0;
    {
        // On the heap and destroyed early, so a late callback that still reads the store is a use
        // after free, which the address sanitizer reports.
        auto store = std::make_unique<AppStore>(file);
        store->catalogue = {{"gem60", "60 钻石", "6.00"}};
        store->Initialize([&](const StorePurchase&) { ++delivered; }, [&](bool) { ++ready; });
        // No frame passes between the purchase and the end of the store, so the record must reach
        // the file without waiting for the delivery.
        store->Purchase("gem60");
    }
    stepper.Step(1);  // under the address sanitizer: no read of the freed store
    EXPECT_EQ(delivered, 0);
    EXPECT_EQ(ready, 0);
    // The purchase was kept for the next run.
    AppStore again(file);
    EXPECT_EQ(again.Pending().size(), 1u);
}

TEST_F(Services, PurchasesAreKeptInAFolderNotMadeYet) {
    const std::string file = (dir / "not" / "yet" / "pending.txt").string();
    std::string id;
    {
        AppStore store(file);
        store.catalogue = {{"gem60", "60 钻石", "6.00"}};
        // The ready callback is null here, and the store has to cope with that.
        store.Initialize([&](const StorePurchase& p) { id = p.transactionId; }, nullptr);
        store.Purchase("gem60");
        stepper.Step(1);
        ASSERT_FALSE(id.empty());
    }
    AppStore again(file);
    ASSERT_EQ(again.Pending().size(), 1u);
    EXPECT_EQ(again.Pending()[0].transactionId, id);
    // Confirming rewrites the file without leaving a stray copy beside it.
    again.Confirm(id);
    // A new store reads the file again, so this checks the disk and not the memory of the store
    // that confirmed.
    EXPECT_TRUE(AppStore(file).Pending().empty());
    EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));
}

TEST_F(Services, AnalyticsWritesJsonLines) {
    const std::string file = (dir / "events.jsonl").string();
    Analytics a(file);
    a.Start("key", "local");
    EXPECT_TRUE(a.started());
    // Written raw, the quotes would break the JSON and the line break would cut this event into
    // two lines.
    a.Event("level \"1\"", {{"hero", "阿\n狸"}});
    // Read while the Analytics object is still alive, so its lines must be in the file by the time
    // Event returns.
    std::ifstream in(file);
    std::string first, second;
    ASSERT_TRUE(std::getline(in, first));
    ASSERT_TRUE(std::getline(in, second));
    EXPECT_EQ(first.rfind("{\"event\":\"start\"", 0), 0u);
    EXPECT_NE(second.find("\"event\":\"level \\\"1\\\"\""), std::string::npos);
    EXPECT_NE(second.find("\"hero\":\"阿\\u000a狸\""), std::string::npos);
}

TEST_F(Services, OpenUrlTakesWebAddressesAndTheStoreSchemeOnly) {
    UrlOpener urls;
    struct Case {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://example.org", true},  {"HTTP://example.org/a?b=1", true},
        {"itms-apps://app/1", true},    {"file:///etc/passwd", false},
        {"javascript:alert(1)", false}, {"market://details?id=x", false},
        {"no scheme", false},           {"", false},
    };
    // Scheme letters match in either case, as HTTP shows; text without a scheme and the empty text
    // are refused.
    for (const Case& c : cases) EXPECT_EQ(urls.Open(c.url), c.opens) << c.url;
    EXPECT_EQ(urls.opened.size(), 3u);
    // One store scheme holds at a time: setting market also shuts out itms-apps, which opened
    // above.
    urls.storeScheme = "market";
    EXPECT_TRUE(urls.Open("market://details?id=x"));
    EXPECT_FALSE(urls.Open("itms-apps://app/1"));
    EXPECT_EQ(ServiceLog::Calls().back().call, "refused");
}

}  // namespace
}  // namespace Platform
