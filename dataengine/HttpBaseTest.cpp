#include "dataengine/HttpBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/account/RespBase.h"
#include "model/core/DateTimeHelper.h"
#include "model/data/MYSQLEncoder.h"

namespace Zentro::Glimmark::DataEngine {
namespace {

using namespace Model;

constexpr int64_t kFirst = 1700000000000;

std::string Token(int64_t time) { return MYSQLEncoder::Md5("7," + std::to_string(time) + ",2"); }

// A body as first built, optionally already re-sent once after a time-out (at kFirst + 5000).
std::string Body(bool resentAfterTimeout = false) {
    int64_t time = resentAfterTimeout ? kFirst + 5000 : kFirst;
    std::string reqTime = resentAfterTimeout ? R"("reqTime":)" + std::to_string(kFirst) + "," : "";
    return R"({"data":"kpQ=","device":{"did":5555,"version":"1.0.1","osType":2,"userId":7,"token":")" + Token(time) +
           R"(",)" + reqTime + R"("time":)" + std::to_string(time) + "}}";
}

TEST(HttpBaseTest, RegenBodyTokenRenewsTimeAndTokenAndAddsReqTimeOnce) {
    enum class Expect { Null, Unchanged, Renewed };
    struct Row {
        const char* name;
        std::optional<std::string> body;
        bool isTimeOut;
        Expect expect;
        std::optional<int64_t> reqTime;  // for Renewed: the reqTime the result must carry
    };
    const Row rows[] = {
        {"null", std::nullopt, false, Expect::Null, {}},
        {"empty", std::string(), true, Expect::Null, {}},
        {"not json", std::string("<html>"), false, Expect::Unchanged, {}},
        {"cut short", Body().substr(0, 40), false, Expect::Unchanged, {}},
        {"no device block", std::string(R"({"className":"ServerInfo"})"), false, Expect::Unchanged, {}},
        {"null device block", std::string(R"({"device":null})"), true, Expect::Unchanged, {}},
        {"after a failure", Body(), false, Expect::Renewed, {}},
        {"after a time-out", Body(), true, Expect::Renewed, kFirst},
        {"after a second time-out", Body(true), true, Expect::Renewed, kFirst},
        {"a failure after a time-out", Body(true), false, Expect::Renewed, kFirst},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int64_t before = DateTimeHelper::ParseNow();
        std::optional<std::string> out = HttpBase::RegenBodyToken(row.body, row.isTimeOut);
        int64_t after = DateTimeHelper::ParseNow();
        if (row.expect == Expect::Null) {
            EXPECT_FALSE(out);
            continue;
        }
        ASSERT_TRUE(out);
        if (row.expect == Expect::Unchanged) {
            EXPECT_EQ(*out, *row.body);
            continue;
        }
        // Find the new time in the text, then the whole text must be the expected one.
        size_t at = out->rfind(R"("time":)");
        ASSERT_NE(at, std::string::npos);
        int64_t now = std::stoll(out->substr(at + 7));
        EXPECT_GE(now, before);
        EXPECT_LE(now, after);
        std::string reqTime = row.reqTime ? R"("reqTime":)" + std::to_string(*row.reqTime) + "," : "";
        EXPECT_EQ(*out, R"({"data":"kpQ=","device":{"did":5555,"version":"1.0.1","osType":2,"userId":7,"token":")" +
                            Token(now) + R"(",)" + reqTime + R"("time":)" + std::to_string(now) + "}}");
    }
}

TEST(HttpBaseTest, DuplicateGuardDropsWithinTheWindowAndForgetsOlderEntries) {
    HttpBase::ClearDuplicateTable();
    const std::string url = "http://127.0.0.1:1/api/Sign/get_sign_info";
    EXPECT_TRUE(HttpBase::CheckRequest(url, "body", 1000));
    EXPECT_FALSE(HttpBase::CheckRequest(url, "body", 1999));       // same key, 999 ms later
    EXPECT_TRUE(HttpBase::CheckRequest(url, "other", 1999));       // another body
    EXPECT_TRUE(HttpBase::CheckRequest(url + "x", "body", 1999));  // another address
    EXPECT_TRUE(HttpBase::CheckRequest(url, "body", 2000));        // the window has passed
    EXPECT_FALSE(HttpBase::CheckRequest(url, "body", 2500));       // measured from the last accepted send
    // One entry per distinct post, and only those younger than the window stay.
    for (int64_t t = 10000; t < 20000; ++t) EXPECT_TRUE(HttpBase::CheckRequest(url, std::to_string(t), t));
    EXPECT_LE(HttpBase::DuplicateTableSize(), 1001u);
    HttpBase::ClearDuplicateTable();
}

// Send times may reach the guard out of order: two threads take their times and then race for the
// lock, or the wall clock steps back. An earlier time must not make the guard forget a younger
// entry that the next send can still match.
TEST(HttpBaseTest, DuplicateGuardKeepsYoungerEntriesWhenTimesArriveOutOfOrder) {
    const std::string url = "http://127.0.0.1:1/api/Sign/get_sign_info";
    struct Step {
        const char* body;
        int64_t time;
        bool accepted;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"another key checked 1 ms earlier", {{"a", 1001, true}, {"b", 1000, true}, {"a", 1002, false}}},
        {"the clock stepped back 500 ms", {{"a", 5000, true}, {"b", 4500, true}, {"a", 5100, false}}},
        {"in order, the window still ends", {{"a", 1000, true}, {"b", 1500, true}, {"a", 2000, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpBase::ClearDuplicateTable();
        for (const Step& s : c.steps)
            EXPECT_EQ(HttpBase::CheckRequest(url, s.body, s.time), s.accepted) << s.body << "@" << s.time;
    }
    HttpBase::ClearDuplicateTable();
}

TEST(HttpBaseTest, BaseAddressesMustBeHttpOrHttps) {
    std::string center = HttpBase::CenterBaseUrl();
    for (const char* bad : {"", "ftp://host/api/", "file:///etc/passwd", "host:9500/api/"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(HttpBase::CenterBaseUrl(std::string(bad)));
        EXPECT_FALSE(HttpBase::AccountBaseUrl(std::string(bad)));
        EXPECT_EQ(HttpBase::CenterBaseUrl(), center);
    }
    EXPECT_TRUE(HttpBase::CenterBaseUrl("https://centre.example/api/"));
    EXPECT_EQ(HttpBase().getCenterByPath("GameData/system_url"), "https://centre.example/api/GameData/system_url");
    EXPECT_TRUE(HttpBase::CenterBaseUrl(center));
}

TEST(HttpBaseTest, ClientMadeFailureReplies) {
    auto net =
        HttpBase::createRespBase<RespBase>(ErrorPathType::eptNetError, true, std::string("HTTP 500"), std::nullopt);
    EXPECT_EQ(net->state(), 201);
    EXPECT_EQ(net->desc(), "HTTP 500");
    ASSERT_TRUE(net->errorPath());
    EXPECT_EQ(net->errorPath()->tid(), 201);
    EXPECT_EQ(net->errorPath()->msgType(), 2);
    EXPECT_EQ(net->errorPath()->errDesc(), "");
    auto data = HttpBase::createRespBase<RespBase>(ErrorPathType::eptDataError, false, std::nullopt, std::string("x"));
    EXPECT_EQ(data->state(), 406);
    EXPECT_EQ(data->desc(), "");
    EXPECT_EQ(data->error(), "x");
    EXPECT_EQ(data->errorPath()->msgType(), 0);
    ASSERT_TRUE(data->modData());
}

TEST(HttpBaseTest, RecordRequiredOperations) {
    for (const char* op : {"GameData/system_url", "Account/login", "Account/login_user_server",
                           "GameData/get_data_version", "Account/get_acc_data", "BattleLevel/begin_level_battle",
                           "Pvp/begin_pvp_battle", "Expedition/get_expedition_battle_info"})
        EXPECT_TRUE(HttpBase::RecordRequired(std::string("http://h/api/") + op)) << op;
    for (const char* op : {"Account/get_user_detail", "Point/buy_user_engery", "BattleLevel/end_level_battle",
                           "Account/login_other", "Shop/buy_shop_item"})
        EXPECT_FALSE(HttpBase::RecordRequired(std::string("http://h/api/") + op)) << op;
}

}  // namespace
}  // namespace Zentro::Glimmark::DataEngine
