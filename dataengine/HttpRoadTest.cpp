// The request road over real HTTP against the loopback servers.
#include <gtest/gtest.h>

#include <type_traits>

#include "dataengine/HttpGameCenter.h"
#include "dataengine/HttpRetry.h"
#include "dataengine/HttpUserBase.h"
#include "dataengine/RoadTestFixture.h"
#include "model/account/RespCommonList.h"
#include "model/account/RespGameCollection.h"
#include "model/data/ReqShopItem.h"
#include "model/session/BattleInfo.h"
#include "model/session/BattleResult.h"
#include "model/session/LevelSession.h"
#include "model/session/PvpBattleResult.h"

namespace Zentro::Glimmark::DataEngine::Testing {
namespace {

using namespace Model;
using View = HeadlessViewSystem::View;
using AccReply = RespCommonObject<Ptr<AccData>>;
using SessionReply = RespCommonObject<Ptr<LevelSession>>;

// What one request ended with, as its delegates saw it.
struct Outcome {
    Ptr<RespBase> completed;
    Ptr<RespBase> failed;
    int completions = 0;
    int failures = 0;
    bool Done() const { return completions + failures > 0; }
};

template <class T>
void Post(HttpBase& http, const std::string& url, const std::optional<std::string>& body, Outcome& out,
          HttpCompletedEventHandler<T> internal = nullptr) {
    http.doAsyncWeb<T>(
        url, body,
        [&out](const Ptr<T>& r) {
            out.completed = r;
            ++out.completions;
        },
        [&out](const Ptr<RespBase>& r) {
            out.failed = r;
            ++out.failures;
        },
        true, std::move(internal));
}

Ptr<BattleInfo> Level20101() {
    auto info = std::make_shared<BattleInfo>();
    info->levelId(20001);
    info->subLevelId(20101);
    info->levelType(1);
    info->cards("1");
    return info;
}

class HttpRoadTest : public RoadTest {
protected:
    // Sends a purchase that FAULT holds up past the client's time-out (BEFORE is the count of its
    // sends seen so far) and skips ahead to that first failure.
    void SendAPurchaseThatTimesOut(HttpBase& http, Outcome& out, const std::string& fault, size_t before) {
        const std::string op = "Point/buy_user_engery";
        Fault(op + "=" + fault);
        Post<RespBase>(http, http.getAccountByPath(op), ParamHelper::getBaseParam(0), out);
        ASSERT_TRUE(WaitUntilSeen(op, before + 1));
        SkipSeconds(16);
        ASSERT_TRUE(PumpUntil([&] { return out.failures == 1; }));
    }
    // Confirms the retry box a few milliseconds later, so the re-send's time is newer than the last
    // send's (the time-outs are skipped, not waited for).
    bool ConfirmAMomentLater(const std::shared_ptr<View>& box) {
        stepper.AdvanceWallMs(5);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return views.Confirm(box);
    }
};

int64_t Num(JsonData& j) { return j.IsLong() ? j.GetLong() : j.GetInt(); }

TEST_F(HttpRoadTest, MainRoadMergesTheDeltaAndClosesTheConnectingView) {
    int32_t userId = LogIn();
    ASSERT_GT(userId, 0);

    HttpBase http;
    Outcome acc;
    Post<AccReply>(http, http.getAccountByPath("Account/get_acc_data"), ParamHelper::getBaseParam(0), acc);
    ASSERT_TRUE(PumpUntil([&] { return acc.Done(); }));
    ASSERT_EQ(acc.completions, 1);
    data.acc = std::static_pointer_cast<AccReply>(acc.completed)->obj();
    ASSERT_EQ(data.acc->UserInfo()->energy(), 60);
    ASSERT_EQ(views.ConnectingViews().size(), 1u);
    EXPECT_TRUE(views.ConnectingViews()[0]->closed);
    EXPECT_EQ(views.ConnectingViews()[0]->closeCalls, 1);

    // The begin takes 6 energy; the reply's delta says so and the merge applies it, with the timer
    // tick paused around the merge.
    HttpUserBase battle;
    Outcome begin;
    bool pausedInStep = false;
    Post<SessionReply>(battle, battle.getAccountByPath("BattleLevel/begin_level_battle"),
                       ParamHelper::getObjectParam(Level20101()), begin,
                       [&](const Ptr<SessionReply>& r) { pausedInStep = timers.flag && r->obj() != nullptr; });
    ASSERT_TRUE(PumpUntil([&] { return begin.Done(); }));
    ASSERT_EQ(begin.completions, 1);
    EXPECT_TRUE(pausedInStep);
    EXPECT_FALSE(timers.flag);
    EXPECT_EQ(data.acc->UserInfo()->energy(), 54);
    EXPECT_EQ(std::static_pointer_cast<SessionReply>(begin.completed)->obj()->token().substr(0, 1), "L");
    EXPECT_GE(begin.completed->GetRequestOffset(), 0);
    EXPECT_TRUE(views.Boxes().empty());
    EXPECT_EQ(views.OpenConnectingViews(), 0);

    // Every request carried a valid token and the player's id.
    Model::JsonData log = Log();
    ASSERT_GE(log.Count(), 4u);
    for (size_t i = 0; i < log.Count(); ++i) EXPECT_TRUE(log[i]["tokenValid"].GetBoolean()) << i;
    EXPECT_EQ(Num(log[log.Count() - 1]["userId"]), userId);
}

// A fault the servers inject, and what the road must show and report for it.
struct FaultCase {
    const char* name;
    const char* fault;  // on Point/buy_user_engery
    bool bridge;        // false: no view bridge, back-end C
    int32_t state;      // of the failure reply; 1: the completion runs
    int32_t boxType;    // -1: no box
    const char* text;
    bool retryHandler;
    const char* detail;  // how the failure's detail goes on after "<operation> at <address>: "
};

class FaultTest : public RoadTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FaultTest, GivesTheBoxAndTheFailureAndKeepsTheAccount) {
    const FaultCase& c = GetParam();
    ASSERT_GT(LogIn(), 0);
    if (!c.bridge) pm()->ViewSystem(nullptr);
    Fault(std::string("Point/buy_user_engery=") + c.fault);
    AsyncWebClient::AysnTimeOut = c.bridge ? 15000 : 400;

    HttpBase http;
    Outcome out;
    size_t before = Seen("Point/buy_user_engery");
    Post<RespBase>(http, http.getAccountByPath("Point/buy_user_engery"), ParamHelper::getBaseParam(0), out);
    if (c.bridge && std::string(c.fault).starts_with("delay")) {
        ASSERT_TRUE(WaitUntilSeen("Point/buy_user_engery", before + 1));
        SkipSeconds(16);
    }
    ASSERT_TRUE(PumpUntil([&] { return out.Done(); }));
    PumpUntil([] { return false; }, 5);

    if (c.state == 1) {
        EXPECT_EQ(out.completions, 1);
        EXPECT_EQ(out.failures, 0);
    } else {
        EXPECT_EQ(out.completions, 0);
        ASSERT_EQ(out.failures, 1);
        EXPECT_EQ(out.failed->state(), c.state);
        EXPECT_EQ(out.failed->url(), http.getAccountByPath("Point/buy_user_engery"));
        const std::string detail =
            "Point/buy_user_engery at " + http.getAccountByPath("Point/buy_user_engery") + ": " + c.detail;
        EXPECT_EQ(out.failed->failureDetail().substr(0, detail.size()), detail);
        // Nothing merged: the crystals and energy are as before.
        EXPECT_EQ(data.acc->UserInfo()->crystal(), 100);
        EXPECT_EQ(data.acc->UserInfo()->energy(), 60);
    }
    auto boxes = views.Boxes();
    if (c.boxType < 0) {
        EXPECT_TRUE(boxes.empty());
    } else {
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0]->msgType, c.boxType);
        EXPECT_EQ(boxes[0]->msg, c.text);
        EXPECT_EQ(boxes[0]->handler != nullptr, c.retryHandler);
        EXPECT_TRUE(boxes[0]->shown);
        EXPECT_EQ(out.failed->failView() != nullptr, true);
    }
    EXPECT_EQ(views.OpenConnectingViews(), 0);
    EXPECT_FALSE(timers.flag);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FaultTest,
    ::testing::Values(
        FaultCase{"http404", "http404", true, 201, 2, "网络请求失败，请重试", true, "HTTP status 404"},
        FaultCase{"http500", "http500", true, 201, 2, "服务器处理失败，请重试", true, "HTTP status 500"},
        FaultCase{"http500_c", "http500", false, 201, -1, "", false, "HTTP status 500"},
        // An empty body: the engine request reads it as a reply that cannot be parsed (406, a plain
        // box with no text); the web client as a failure without a message.
        FaultCase{"empty_a", "empty", true, 406, 0, "", false, "an empty reply"},
        FaultCase{"not_json", "notjson", true, 406, 0, "", false, "the reply is not JSON the client can read: "},
        FaultCase{"error_sure", "error:0", true, 10006, 0, "Injected failure", false,
                  "the server refused it with state 10006 (Injected failure)"},
        FaultCase{"error_okcancel", "error:1", true, 10006, 1, "Injected failure", false,
                  "the server refused it with state 10006 (Injected failure)"},
        FaultCase{"error_retry", "error:2", true, 10006, 2, "Injected failure", true,
                  "the server refused it with state 10006 (Injected failure)"},
        FaultCase{"error_retry_path", "error:2:/Main/Altar", true, 10006, 2, "Injected failure", true,
                  "the server refused it with state 10006 (Injected failure)"},
        // Without an error path: no box, but the failure delegate runs.
        FaultCase{"state_no_path", "state:10001", true, 10001, -1, "", false, "the server refused it with state 10001"},
        FaultCase{"relogin", "state:400", true, 400, -1, "", false, "the server refused it with state 400"},
        // This operation tolerates a reply without a record: its completion runs.
        FaultCase{"no_record_tolerated", "norecord", true, 1, -1, "", false, ""},
        FaultCase{"too_large", "large", true, 201, 2, "网络连接失败，请重试", true,
                  "the reply is over the transport's 32 MiB cap"},
        FaultCase{"cut", "cut", true, 201, 2, "网络连接失败，请重试", true, "cut reply: "},
        FaultCase{"time_out_a", "delay:600@1", true, 201, 2, "网络请求超时，请重试", true,
                  "no reply within 15 s (time-out)"},
        FaultCase{"time_out_c", "delay:1500@1", false, 201, -1, "", false, "no reply within 0.4 s (time-out)"}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

TEST_F(HttpRoadTest, EmptyBodyOnTheWebClientIsANetworkFailure) {
    ASSERT_GT(LogIn(), 0);
    Fault("Point/buy_user_engery=empty");
    // A fail count of 1 picks the polled web client (B).
    HttpBase http;
    http.failCount(1);
    Outcome out;
    http.doAsyncWeb<RespBase>(
        http.getAccountByPath("Point/buy_user_engery"), ParamHelper::getBaseParam(0), nullptr,
        [&](const Ptr<RespBase>& r) {
            out.failed = r;
            ++out.failures;
        },
        true, nullptr, 0, true);
    ASSERT_TRUE(PumpUntil([&] { return out.Done(); }));
    ASSERT_EQ(out.failed->state(), 201);
    ASSERT_EQ(views.Boxes().size(), 1u);
    EXPECT_EQ(views.Boxes()[0]->msg, "网络连接失败，请重试");
    EXPECT_EQ(out.failed->failureDetail(),
              "Point/buy_user_engery at " + http.getAccountByPath("Point/buy_user_engery") + ": an empty reply");
}

TEST_F(HttpRoadTest, RefusedConnectionOnEveryBackEnd) {
    int port = Platform::Testing::ClosedLoopbackPort();
    std::string url = "http://127.0.0.1:" + std::to_string(port) + "/api/system/system_time";
    for (int failCount : {0, 1}) {
        SCOPED_TRACE(failCount);
        views.ClearRecords();
        HttpBase http;
        http.failCount(failCount);
        Outcome out;
        http.doAsyncWeb<RespBase>(
            url, ParamHelper::getBaseParam(0), nullptr,
            [&](const Ptr<RespBase>& r) {
                out.failed = r;
                ++out.failures;
            },
            true, nullptr, 0, true);
        ASSERT_TRUE(PumpUntil([&] { return out.Done(); }));
        EXPECT_EQ(out.failed->state(), 201);
        ASSERT_EQ(views.Boxes().size(), 1u);
        EXPECT_EQ(views.Boxes()[0]->msg, "当前网络不可用，请重试");
        EXPECT_EQ(out.failed->failureDetail(), "system/system_time at " + url + ": connection refused");
    }
}

TEST_F(HttpRoadTest, StateOneWithoutTheNeededRecordIsADataFailure) {
    ASSERT_GT(LogIn(), 0);
    auto check = [&]<class T>(std::type_identity<T>, const std::string& op, bool center, const std::string& lacks) {
        SCOPED_TRACE(op);
        views.ClearRecords();
        Fault(op + "=norecord@1");
        HttpBase http;
        const std::string url = center ? http.getCenterByPath(op) : http.getAccountByPath(op);
        Outcome out;
        int steps = 0;
        Post<T>(http, url, ParamHelper::getBaseParam(0), out, [&](const Ptr<T>&) { ++steps; });
        ASSERT_TRUE(PumpUntil([&] { return out.Done(); }));
        EXPECT_EQ(out.completions, 0);
        ASSERT_EQ(out.failures, 1);
        EXPECT_EQ(out.failed->state(), 406);
        EXPECT_EQ(steps, 0);  // nothing read from the reply, nothing merged
        EXPECT_EQ(out.failed->failureDetail(), op + " at " + url + ": the reply of state 1 lacks " + lacks);
        ASSERT_EQ(views.Boxes().size(), 1u);
        EXPECT_EQ(views.Boxes()[0]->msgType, 0);
        EXPECT_EQ(views.Boxes()[0]->handler, nullptr);
    };
    const std::string obj = "its record (obj)";
    check(std::type_identity<AccReply>{}, "Account/get_acc_data", false, obj);
    check(std::type_identity<RespCommonObject<Ptr<BattleResult>>>{}, "BattleLevel/end_level_battle", false, obj);
    check(std::type_identity<RespCommonObject<Ptr<PvpBattleResult>>>{}, "Pvp/end_pvp_battle", false, obj);
    check(std::type_identity<RespCommonList<Ptr<UserTown>>>{}, "Town/get_town_task_list", false, "its list (list)");
    check(std::type_identity<RespGameCollection>{}, "GameData/get_update_data", true,
          "its version or its tables (version, dic)");
}

TEST_F(HttpRoadTest, ARecordPresentButEmptyIsAnAnswer) {
    ASSERT_GT(LogIn(), 0);
    HttpBase http;
    Outcome out;
    using TownReply = RespCommonList<Ptr<UserTown>>;
    Post<TownReply>(http, http.getAccountByPath("Town/get_town_task_list"), ParamHelper::getBaseParam(0), out);
    ASSERT_TRUE(PumpUntil([&] { return out.Done(); }));
    ASSERT_EQ(out.completions, 1);
    auto list = std::static_pointer_cast<TownReply>(out.completed)->list();
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->empty());
}

TEST_F(HttpRoadTest, AGuestLoginFailureSaysWhatFailed) {
    struct Case {
        const char* fault;  // on Account/login; null: the centre's port is closed
        std::string detail;
    };
    const Case cases[] = {
        {"state:10004", "the server refused it with state 10004"},
        {"notjson", "the reply is not JSON the client can read: "},
        {"norecord", "the reply of state 1 lacks its record (obj)"},
        {"http500", "HTTP status 500"},
        {nullptr, "connection refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault ? c.fault : "refused");
        ClearFaults();
        HttpBase::ClearDuplicateTable();
        if (c.fault) {
            Fault(std::string("Account/login=") + c.fault);
        } else {
            ASSERT_TRUE(HttpBase::CenterBaseUrl("http://127.0.0.1:" +
                                                std::to_string(Platform::Testing::ClosedLoopbackPort()) + "/api/"));
        }
        const std::string url = HttpBase().getCenterByPath("Account/login");
        Ptr<RespBase> failed;
        bool completed = false;
        HttpGameCenter().doFastLogin([&](const auto&) { completed = true; },
                                     [&](const Ptr<RespBase>& r) { failed = r; });
        ASSERT_TRUE(PumpUntil([&] { return failed || completed; }));
        EXPECT_FALSE(completed);
        ASSERT_TRUE(failed);
        const std::string detail = "Account/login at " + url + ": " + c.detail;
        EXPECT_EQ(failed->failureDetail().substr(0, detail.size()), detail);
        ASSERT_TRUE(HttpBase::CenterBaseUrl(Center()));
    }
}

TEST_F(HttpRoadTest, ReloginStateInvalidatesTheAccountEvenWhenSilent) {
    ASSERT_GT(LogIn(), 0);
    Fault("Account/get_user_detail=state:400");
    HttpBase http;
    http.IsDealView(false);
    Outcome out;
    Post<RespBase>(http, http.getAccountByPath("Account/get_user_detail"), ParamHelper::getBaseParam(0), out);
    ASSERT_TRUE(PumpUntil([&] { return pm()->IsAccountValid().has_value(); }));
    PumpUntil([] { return false; }, 10);
    EXPECT_EQ(pm()->IsAccountValid(), std::optional<bool>(false));
    EXPECT_FALSE(out.Done());  // silent: no delegate
    EXPECT_TRUE(views.Boxes().empty());
    EXPECT_TRUE(views.ConnectingViews().empty());
}

TEST_F(HttpRoadTest, ExceptionInTheInternalStepFailsAs406AndRestoresTheTimerFlag) {
    ASSERT_GT(LogIn(), 0);
    HttpBase http;
    Outcome out;
    Post<SessionReply>(http, http.getAccountByPath("BattleLevel/begin_level_battle"),
                       ParamHelper::getObjectParam(Level20101()), out,
                       [](const Ptr<SessionReply>&) { throw std::runtime_error("step broke"); });
    ASSERT_TRUE(PumpUntil([&] { return out.Done(); }));
    EXPECT_EQ(out.completions, 0);
    ASSERT_EQ(out.failures, 1);
    EXPECT_EQ(out.failed->state(), 406);
    EXPECT_EQ(out.failed->error(), "step broke");
    EXPECT_FALSE(timers.flag);
    EXPECT_EQ(data.acc->UserInfo()->energy(), 60);  // the delta was not merged
}

TEST_F(HttpRoadTest, RetryAfterATimeOutSendsAFreshBodyWithReqTimeOnceAndAlternatesBackEnds) {
    ASSERT_GT(LogIn(), 0);
    const std::string op = "Point/buy_user_engery";
    size_t before = Seen(op);
    HttpBase http;
    Outcome out;
    ASSERT_NO_FATAL_FAILURE(SendAPurchaseThatTimesOut(http, out, "delay:800@2", before));
    ASSERT_EQ(views.Boxes().size(), 1u);
    auto retry = std::dynamic_pointer_cast<HttpRetry>(views.Boxes()[0]->handler);
    ASSERT_TRUE(retry);
    EXPECT_TRUE(retry->isTimeOut());
    EXPECT_EQ(retry->failCount(), 1);
    EXPECT_FALSE(views.TapBeside(views.Boxes()[0]));  // a retry box stays until answered

    // The second attempt (back-end B) times out too; the third succeeds.
    ASSERT_TRUE(ConfirmAMomentLater(views.Boxes()[0]));
    EXPECT_EQ(views.ConnectingViews().size(), 2u);
    ASSERT_TRUE(WaitUntilSeen(op, before + 2));
    SkipSeconds(16);
    ASSERT_TRUE(PumpUntil([&] { return out.failures == 2; }));
    ASSERT_EQ(views.Boxes().size(), 2u);
    auto retry2 = std::dynamic_pointer_cast<HttpRetry>(views.Boxes()[1]->handler);
    ASSERT_TRUE(retry2);
    EXPECT_EQ(retry2->failCount(), 2);
    ASSERT_TRUE(ConfirmAMomentLater(views.Boxes()[1]));
    ASSERT_TRUE(PumpUntil([&] { return out.completions == 1; }, 2500));
    EXPECT_EQ(out.failures, 2);
    EXPECT_EQ(data.acc->UserInfo()->crystal(), 40);  // the purchase's delta, once

    // The servers saw three bodies: the first without reqTime, the re-sends with the first time as
    // reqTime, each with a newer time and a valid token.
    Model::JsonData log = Log();
    std::vector<Model::JsonData> sends;
    for (size_t i = 0; i < log.Count(); ++i)
        if (log[i]["op"].GetString() == op) sends.push_back(log[i]);
    ASSERT_GE(sends.size(), before + 3);
    sends.erase(sends.begin(), sends.begin() + static_cast<std::ptrdiff_t>(before));
    ASSERT_EQ(sends.size(), 3u);
    int64_t first = Num(sends[0]["time"]);
    EXPECT_EQ(Num(sends[0]["reqTime"]), 0);
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(Num(sends[i]["reqTime"]), first) << i;
        EXPECT_GT(Num(sends[i]["time"]), Num(sends[i - 1]["time"])) << i;
        EXPECT_TRUE(sends[i]["tokenValid"].GetBoolean()) << i;
    }
}

TEST_F(HttpRoadTest, ConfirmingABoxWithAPathNavigatesOrOpensOutsideInsteadOfSendingAgain) {
    ASSERT_GT(LogIn(), 0);
    for (const char* path : {"/Main/Altar", "https://example.invalid/pay"}) {
        SCOPED_TRACE(path);
        views.ClearRecords();
        Fault(std::string("Point/buy_user_engery=error:2:") + path);
        HttpBase http;
        Outcome out;
        Post<RespBase>(http, http.getAccountByPath("Point/buy_user_engery"), ParamHelper::getBaseParam(0), out);
        ASSERT_TRUE(PumpUntil([&] { return out.Done(); }));
        PumpUntil([] { return false; }, 3);
        ASSERT_EQ(views.Boxes().size(), 1u);
        ASSERT_TRUE(views.Confirm(views.Boxes()[0]));
        PumpUntil([] { return false; }, 20);
        EXPECT_EQ(views.ConnectingViews().size(), 1u);  // nothing sent again
    }
    EXPECT_EQ(views.Navigations(), std::vector<std::string>{});
}

TEST_F(HttpRoadTest, DuplicateWithinTheWindowIsDroppedSilently) {
    ASSERT_GT(LogIn(), 0);
    std::string body = ParamHelper::getBaseParam(0);
    std::string url = HttpBase().getAccountByPath("system/system_time");
    Outcome first, second, other;
    HttpBase a, b, c;
    Post<RespBase>(a, url, body, first);
    Post<RespBase>(b, url, body, second);  // same address, same body: dropped
    Post<RespBase>(c, url, ParamHelper::getBaseParam(7), other);
    ASSERT_TRUE(PumpUntil([&] { return first.Done() && other.Done(); }));
    PumpUntil([] { return false; }, 20);
    EXPECT_EQ(first.completions, 1);
    EXPECT_FALSE(second.Done());
    EXPECT_EQ(other.completions, 1);
    EXPECT_EQ(views.ConnectingViews().size(), 2u);
}

// A purchase sent again after a time-out is applied once by the servers, whichever copy reaches the
// operation first: the re-send (the first attempt delayed longer) or the first attempt.
TEST_F(HttpRoadTest, APurchaseSentAgainAfterATimeOutIsAppliedOnce) {
    struct Case {
        const char* name;
        const char* fault;
    };
    const Case cases[] = {{"the first attempt arrives after its re-send", "delay:1500@1"},
                          {"the re-send arrives after the first attempt", "delay:800@2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fetch(CenterRoot() + "control/reset", std::string());  // the crystals back for each case
        ASSERT_GT(LogIn(), 0);
        const std::string op = "Point/buy_user_engery";
        const size_t before = Seen(op);
        HttpBase http;
        Outcome out;
        ASSERT_NO_FATAL_FAILURE(SendAPurchaseThatTimesOut(http, out, c.fault, before));
        ASSERT_FALSE(views.Boxes().empty());
        ASSERT_TRUE(ConfirmAMomentLater(views.Boxes().back()));
        ASSERT_TRUE(WaitUntilSeen(op, before + 2));
        // The re-send's delay passes in real time, before the client's clock moves on to its time-out.
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        ASSERT_TRUE(PumpUntil([&] { return out.completions == 1; }, 2500))
            << out.failures << " " << (out.failed ? out.failed->failureDetail() : "");
        ClearFaults();

        // Once both copies are answered, the servers' account is the client's.
        using DetailReply = RespCommonObject<Ptr<UserDetail>>;
        Outcome detail;
        std::this_thread::sleep_for(std::chrono::milliseconds(1600));
        Post<DetailReply>(http, http.getAccountByPath("Account/get_user_detail"), ParamHelper::getBaseParam(0), detail);
        ASSERT_TRUE(PumpUntil([&] { return detail.completions == 1; }));
        const auto& server = *std::static_pointer_cast<DetailReply>(detail.completed)->obj();
        EXPECT_EQ(server.crystal(), data.acc->UserInfo()->crystal());
        EXPECT_EQ(server.energy(), data.acc->UserInfo()->energy());
        EXPECT_LT(server.crystal(), 100) << "bought";
    }
}

TEST_F(HttpRoadTest, ShopPurchaseMergesItsDelta) {
    ASSERT_GT(LogIn(), 0);
    auto goods = std::make_shared<ReqShopItem>();
    goods->shopType(1);
    goods->itemId(10001);
    using ItemsReply = RespCommonList<Ptr<UserItem>>;
    HttpUserBase http;
    Outcome out;
    Post<ItemsReply>(http, http.getAccountByPath("Shop/buy_shop_item"), ParamHelper::getObjectParam(goods), out);
    ASSERT_TRUE(PumpUntil([&] { return out.Done(); }));
    ASSERT_EQ(out.completions, 1);
    auto list = std::static_pointer_cast<ItemsReply>(out.completed)->list();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ(list->at(0)->itemId(), 10001);
    EXPECT_EQ(data.acc->UserInfo()->coin(), 900);
}

TEST_F(HttpRoadTest, SystemTimeFailurePassesTheFailureDelegateOn) {
    ASSERT_GT(LogIn(), 0);
    Fault("system/system_time=http500");
    HttpUserBase http;
    Ptr<RespBase> failed;
    bool completed = false;
    http.GetSystemTime([&](const Ptr<RespBase>&) { completed = true; }, [&](const Ptr<RespBase>& r) { failed = r; });
    ASSERT_TRUE(PumpUntil([&] { return failed != nullptr; }));
    EXPECT_FALSE(completed);
    EXPECT_EQ(failed->state(), 201);
}

}  // namespace
}  // namespace Zentro::Glimmark::DataEngine::Testing
