#include "dataengine/RegenBodyToken.h"

#include <gtest/gtest.h>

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

TEST(RegenBodyTokenTest, RenewsTimeAndTokenAndAddsReqTimeOnce) {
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
        std::optional<std::string> out = RegenBodyToken(row.body, row.isTimeOut);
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

}  // namespace
}  // namespace Zentro::Glimmark::DataEngine
