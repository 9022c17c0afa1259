/*
 * Exercises the static helpers of the request road one by one, with no server and no post: body
 * renewal, the duplicate guard, base addresses, client-made failures, operation lookup and reply
 * parsing. Most cases sit in tables whose row names reach the failure output through SCOPED_TRACE.
 * The duplicate table and the base addresses belong to the whole process, so the tests that change
 * them clear or restore them for the tests that run later. The parsing tests go through
 * ParseError, which turns the exception into text, and feed it replies ranging from a few
 * characters to the transport's full size.
 */
#include "dataengine/HttpBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/account/RespBase.h"
#include "model/account/RespCommonObject.h"
#include "model/account/RespGameCollection.h"
#include "model/core/DateTimeHelper.h"
#include "model/data/DesignTableTesting.h"
#include "model/data/MYSQLEncoder.h"

namespace Zentro::Glimmark::DataEngine {
namespace {

using namespace Model;

// The time of the first attempt. Later attempts get a newer time, yet reqTime must still carry
// this value.
constexpr int64_t kFirst = 1700000000000;

// The digest covers the time, so a body given a new time needs a new token as well. The leading 7
// is the userId written in Body.
std::string Token(int64_t time) { return MYSQLEncoder::Md5("7," + std::to_string(time) + ",2"); }

// A body as first built, optionally already re-sent once after a time-out (at kFirst + 5000).
std::string Body(bool resentAfterTimeout = false) {
    // A re-sent body carries time 1700000005000 and reqTime 1700000000000, so a test can tell
    // which of the two a second renewal keeps.
    int64_t time = resentAfterTimeout ? kFirst + 5000 : kFirst;
    std::string reqTime = resentAfterTimeout ? R"("reqTime":)" + std::to_string(kFirst) + "," : "";
    // The order of the members matters, because the renewal test compares whole texts: reqTime
    // stands between token and time.
    return R"({"data":"kpQ=","device":{"did":5555,"version":"1.0.1","osType":2,"userId":7,"token":")" + Token(time) +
           R"(",)" + reqTime + R"("time":)" + std::to_string(time) + "}}";
}

// A body comes back as null, untouched or renewed, and each row names which. Unreadable bodies
// must come back as they were, since RegenBodyToken promises not to throw.
TEST(HttpBaseTest, RegenBodyTokenRenewsTimeAndTokenAndAddsReqTimeOnce) {
    enum class Expect { Null, Unchanged, Renewed };
    struct Row {
        const char* name;
        std::optional<std::string> body;
        bool isTimeOut;
        Expect expect;
        std::optional<int64_t> reqTime;  // for Renewed: the reqTime the result must carry
    };
    // The first 40 characters of Body end inside the device block, so the cut row is broken JSON.
    // The last two rows start from a body that already has a reqTime: it stays kFirst, is not
    // replaced by kFirst + 5000, and survives a renewal that did not follow a time-out.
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
        // The renewal reads the clock itself, so its time cannot be known beforehand. The readings
        // before and after the call bound it.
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
        // Skips the 7 characters of the quoted name and its colon. The number ends at the closing
        // brace, where stoll stops. The name inside reqTime cannot match, as no quote stands right
        // before its capital T.
        int64_t now = std::stoll(out->substr(at + 7));
        EXPECT_GE(now, before);
        EXPECT_LE(now, after);
        std::string reqTime = row.reqTime ? R"("reqTime":)" + std::to_string(*row.reqTime) + "," : "";
        // The expected token is computed from the time found in the result, so a new time with a
        // stale token fails here.
        EXPECT_EQ(*out, R"({"data":"kpQ=","device":{"did":5555,"version":"1.0.1","osType":2,"userId":7,"token":")" +
                            Token(now) + R"(",)" + reqTime + R"("time":)" + std::to_string(now) + "}}");
    }
}

// Entries are measured from the last accepted send. The send at 1999 is dropped and must not
// refresh the entry, or the one at 2000 would be only 1 ms old and dropped too. Once 2000 is
// accepted, 2500 is 500 ms after it and falls inside the window again.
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
    // The last send is at 19999, so entries no older than 1000 ms have times from 18999 to 19999,
    // which is 1001 of them. Without forgetting, the table would hold 10000.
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
    // In the first case the last send is 1 ms after the accepted one at 1001, and in the second
    // 100 ms after 5000, so both are duplicates despite the earlier time checked between them. The
    // third keeps the cure from going too far: 2000 is a full window after 1000 and must pass.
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

// A refused address must leave the old one in force, so the centre address is read again after
// each bad value. The refused ones are an empty text, two other schemes and a host without a
// scheme.
TEST(HttpBaseTest, BaseAddressesMustBeHttpOrHttps) {
    std::string center = HttpBase::CenterBaseUrl();
    for (const char* bad : {"", "ftp://host/api/", "file:///etc/passwd", "host:9500/api/"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(HttpBase::CenterBaseUrl(std::string(bad)));
        EXPECT_FALSE(HttpBase::AccountBaseUrl(std::string(bad)));
        EXPECT_EQ(HttpBase::CenterBaseUrl(), center);
    }
    EXPECT_TRUE(HttpBase::CenterBaseUrl("https://centre.example/api/"));
    // Path and base are joined without adding a separator, so a base address has to end with its
    // own slash.
    EXPECT_EQ(HttpBase().getCenterByPath("GameData/system_url"), "https://centre.example/api/GameData/system_url");
    // Puts back the address found at the start, because the setting outlives this test.
    EXPECT_TRUE(HttpBase::CenterBaseUrl(center));
}

// The error type gives both state and tid, 201 for the net error and 406 for the data error, while
// the retry flag alone decides msgType. A missing message or error text becomes an empty string.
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
    // Even a failure made on the client carries a modData object.
    ASSERT_TRUE(data->modData());
}

// Pins the whole table of operations against the member each must carry. An operation added to
// RecordRequired needs its row here, and one that tolerates a missing record belongs with the None
// rows.
TEST(HttpBaseTest, RecordRequiredByOperation) {
    using Need = HttpBase::RequiredRecord;
    const std::pair<const char*, Need> cases[] = {
        {"GameData/system_url", Need::Obj},
        {"GameData/get_data_version", Need::Obj},
        {"GameData/get_update_data", Need::VersionAndDic},
        {"Account/login", Need::Obj},
        {"Account/login_user_server", Need::Obj},
        {"Account/get_acc_data", Need::Obj},
        {"BattleLevel/begin_level_battle", Need::Obj},
        {"BattleLevel/end_level_battle", Need::Obj},
        {"Pvp/begin_pvp_battle", Need::Obj},
        {"Pvp/end_pvp_battle", Need::Obj},
        {"Expedition/get_expedition_battle_info", Need::Obj},
        {"Town/get_town_task_list", Need::List},
        // Tolerant: the reply's time is the answer, or the steps read the record only when present.
        {"system/system_time", Need::None},
        {"Point/buy_user_engery", Need::None},
        {"Account/get_user_detail", Need::None},
        {"Shop/buy_shop_item", Need::None},
        // A longer name that ends like a listed one is another operation.
        {"Account/login_other", Need::None},
        {"Other/Account/login_user_server_x", Need::None},
    };
    for (const auto& [op, need] : cases)
        EXPECT_EQ(HttpBase::RecordRequired(std::string("http://h:9500/api/") + op), need) << op;
    // The query is not part of the operation's name.
    EXPECT_EQ(HttpBase::RecordRequired("http://h/api/Account/login?x=1"), Need::Obj);
}

// The host never counts as a segment, so an address with one path segment yields that segment
// alone, and the query is cut off first.
TEST(HttpBaseTest, OperationOfAnAddress) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://127.0.0.1:9500/api/Account/login", "Account/login"},
        {"https://h/api/Town/get_town_task_list?x=1", "Town/get_town_task_list"},
        {"http://h/system_time", "system_time"},
        {"Account/login", "Account/login"},
        {"login", "login"},
        {"", ""},
    };
    for (const auto& [url, op] : cases) EXPECT_EQ(HttpBase::OperationOf(url), op) << url;
}


// The reply's message, or "" when it reads.
template <class T>
std::string ParseError(std::string_view text, bool simple = true) {
    try {
        HttpBase::ParseReply(TypeOf<Ptr<T>>(), text, simple);
    } catch (const JsonException& e) {
        // Only JsonException is turned into text. Any other exception escapes and fails the test,
        // which holds ParseReply to its one promised type.
        return e.what();
    }
    return "";
}

// The compact and the plain form must agree on what a reply is. White space after the value is
// allowed, as the line break in the first text shows, but a word, a second value or a lone comma
// is not.
TEST(HttpBaseTest, AReplyIsOneJsonValueInEitherForm) {
    for (bool simple : {true, false}) {
        SCOPED_TRACE(simple);
        Ptr<RespBase> r = HttpBase::ParseReply(TypeOf<Ptr<RespBase>>(), "{\"state\":1,\"desc\":\"ok\"}\n", simple);
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->isSuccess());
        EXPECT_EQ(r->desc(), "ok");
        for (const char* text : {R"({"state":1} x)", R"({"state":1}{"state":2})", R"({"state":1},)"})
            EXPECT_NE(ParseError<RespBase>(text, simple).find("Text follows the JSON value"), std::string::npos)
                << text;
        // An empty text, null, an array and a cut object must all throw, so a caller never gets a
        // null reply back from them.
        for (const char* text : {"", "null", "[1]", "{\"state\":"}) EXPECT_NE(ParseError<RespBase>(text, simple), "") << text;
    }
}

// The fixture's tables, each list's later rows repeated until the update is just under `bytes`.
std::string DesignUpdateOf(size_t bytes) {
    // Splits each table into a head, the opening bracket with the first row, and a unit, the rows
    // after it with their leading comma. For [{"a":1},{"a":2}] the head is [{"a":1} and the unit
    // is ,{"a":2}. Repeating the unit makes the list longer while it stays valid JSON.
    std::vector<Testing::TableLine> tables = Testing::TableLines(Testing::FixtureText());
    struct Parts {
        std::string head, unit;
    };
    std::vector<Parts> parts;
    // The 100 covers the text around the tables, which takes 77 characters. Each table adds 2 more
    // for its comma and closing bracket.
    size_t fixed = 100, perRound = 0;
    for (const Testing::TableLine& t : tables) {
        // The end of the first row, the only one with its names.
        size_t end = 1;
        int depth = 0;
        bool quoted = false;
        for (; end < t.list.size(); ++end) {
            char ch = t.list[end];
            if (quoted) {
                // Steps over the escaped character, so an escaped quote does not end the string.
                // Braces inside strings are not counted either.
                if (ch == '\\') ++end;
                else if (ch == '"') quoted = false;
            } else if (ch == '"') {
                quoted = true;
            } else if (ch == '{') {
                ++depth;
            } else if (ch == '}' && --depth == 0) {
                break;
            }
        }
        Parts p{"\"" + t.name + "\":" + t.list.substr(0, end + 1), t.list.substr(end + 1, t.list.size() - end - 2)};
        // A table with a single row has nothing after it to repeat, so that row itself becomes the
        // unit.
        if (p.unit.empty() && t.list.size() > 2) p.unit = "," + t.list.substr(1, end);
        fixed += p.head.size() + 2;
        perRound += p.unit.size();
        parts.push_back(std::move(p));
    }
    // Rounding down keeps the text within `bytes`, short by less than one round plus the spare
    // characters. `bytes` must be larger than `fixed`, as the subtraction is unsigned.
    const size_t rounds = (bytes - fixed) / perRound;
    std::string dic;
    dic.reserve(bytes);
    for (const Parts& p : parts) {
        dic += dic.empty() ? "" : ",";
        dic += p.head;
        for (size_t i = 0; i < rounds; ++i) dic += p.unit;
        dic += "]";
    }
    return R"({"version":{"versionId":2,"versionName":"2"},"dic":{)" + dic + R"(},"state":1,"modData":{}})";
}

// Guards the claim that the record bounds leave room for the largest reply the transport lets
// through. Lowering either bound too far, or growing the design data into many small rows, shows
// up here.
TEST(HttpBaseTest, AFullDesignUpdateAtTheTransportCapReads) {
    const size_t cap = size_t{32} * 1024 * 1024;
    std::string text = DesignUpdateOf(cap);
    ASSERT_LE(text.size(), cap);
    // The text must also fill 99 percent of the cap, or the test would pass on a small update and
    // prove nothing.
    ASSERT_GT(text.size(), cap - cap / 100);
    auto r = std::static_pointer_cast<RespGameCollection>(
        HttpBase::ParseReply(TypeOf<Ptr<RespGameCollection>>(), text, true));
    ASSERT_TRUE(r && r->dic());
    EXPECT_GT(r->dic()->CardInfos()->size(), 1000u);
}

TEST(HttpBaseTest, AReplyPastTheRecordBoundFailsBeforeItIsWhole) {
    auto items = [](size_t n) {
        std::string text = R"({"state":1,"modData":{"UserItems":[)";
        // Each record adds at most 3 characters, a comma and two braces, and 8 covers the end.
        text.reserve(text.size() + 3 * n + 8);
        for (size_t i = 0; i < n; ++i) text += i ? ",{}" : "{}";
        return text + "]}}";
    };
    EXPECT_EQ(ParseError<RespBase>(items(1000)), "");
    // One record too many makes 500001, still well below the bound for a whole reply, so the
    // message must be the one about the list.
    EXPECT_NE(ParseError<RespBase>(items(HttpBase::MaxRecordsPerList + 1))
                  .find("A list holds more than " + std::to_string(HttpBase::MaxRecordsPerList) + " records"),
              std::string::npos);
}

}  // namespace
}  // namespace Zentro::Glimmark::DataEngine
