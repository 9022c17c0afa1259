// An attempt is applied once however often it arrives: a copy that arrives while the first is
// applied waits for its reply, a later copy gets it at once, and only the last attempts of each
// user are kept.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>

#include "tools/devserver/ReplyOnce.h"

namespace Zentro::Glimmark::DevServer {
namespace {

using namespace std::chrono_literals;

TEST(ReplyOnce, EachAttemptIsAppliedOnceAndItsCopiesGetItsReply) {
    ReplyOnce once;
    std::atomic<int> applied{0};
    std::promise<void> entered, release;
    auto slow = [&]() -> ReplyOnce::Reply {
        entered.set_value();
        release.get_future().wait();
        return "reply " + std::to_string(++applied);
    };
    auto fast = [&]() -> ReplyOnce::Reply { return "reply " + std::to_string(++applied); };

    auto first = std::async(std::launch::async, [&] { return once.Answer(1001, "Shop/buy", 500, slow); });
    entered.get_future().wait();
    auto copy = std::async(std::launch::async, [&] { return once.Answer(1001, "Shop/buy", 500, fast); });
    EXPECT_EQ(copy.wait_for(50ms), std::future_status::timeout) << "the copy did not wait for the first";
    release.set_value();
    EXPECT_EQ(first.get(), "reply 1");
    EXPECT_EQ(copy.get(), "reply 1");
    EXPECT_EQ(once.Answer(1001, "Shop/buy", 500, fast), "reply 1") << "a copy after the reply";

    // Another time, operation or user is another attempt.
    EXPECT_EQ(once.Answer(1001, "Shop/buy", 501, fast), "reply 2");
    EXPECT_EQ(once.Answer(1001, "Shop/sell", 500, fast), "reply 3");
    EXPECT_EQ(once.Answer(1002, "Shop/buy", 500, fast), "reply 4");
    EXPECT_EQ(applied, 4);
}

TEST(ReplyOnce, KeepsTheLastAttemptsOfEachUser) {
    ReplyOnce once;
    int applied = 0;
    auto apply = [&]() -> ReplyOnce::Reply { return std::to_string(++applied); };
    for (int64_t t = 1; t <= static_cast<int64_t>(ReplyOnce::kPerUser) + 1; ++t) once.Answer(7, "op", t, apply);
    once.Answer(8, "op", 1, apply);
    const int before = applied;
    EXPECT_EQ(once.Answer(7, "op", 2, apply), "2") << "the oldest kept";
    EXPECT_EQ(once.Answer(8, "op", 1, apply), std::to_string(before)) << "another user's are their own";
    EXPECT_EQ(applied, before);
    EXPECT_EQ(once.Answer(7, "op", 1, apply), std::to_string(before + 1)) << "pushed out, so applied anew";
}

}  // namespace
}  // namespace Zentro::Glimmark::DevServer
