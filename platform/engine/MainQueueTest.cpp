/*
 * Checks the queue's promises: no loss and per-thread order under concurrent posting, same-drain
 * execution of nested actions, survival of a throwing action, and dropping while paused. Each test
 * owns its queue and drains it on the test thread, so results can be read without locks once Drain
 * returns.
 */
#include "platform/engine/MainQueue.h"

#include <gtest/gtest.h>

#include <map>
#include <thread>
#include <vector>

#include "platform/engine/EngineLog.h"

namespace Platform {
namespace {

TEST(MainQueueTest, FourThreadsLoseNothingAndKeepTheirOrder) {
    MainQueue q;
    constexpr int kPerThread = 2000;
    std::vector<std::pair<int, int>> ran;  // touched by Drain on this thread only
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&q, &ran, t] {
            // The posting threads only pass on the reference to ran; the vector itself is touched
            // when an action runs.
            for (int i = 0; i < kPerThread; ++i) q.Queue([&ran, t, i] { ran.emplace_back(t, i); });
        });
    for (int k = 0; k < 50; ++k) q.Drain();  // draining while they post
    for (auto& th : threads) th.join();
    // The earlier drains may have run before some posts, so one more after the joins collects the
    // rest and makes the total of 8000 certain.
    q.Drain();
    ASSERT_EQ(ran.size(), 4u * kPerThread);
    std::map<int, int> next;
    for (auto [t, i] : ran) {
        // Order between threads is open, but each thread's numbers must come as 0, 1, 2 and so on;
        // next[t] starts at 0 because the map value-initialises new entries.
        EXPECT_EQ(i, next[t]);
        next[t] = i + 1;
    }
}

TEST(MainQueueTest, ActionsQueuedDuringTheDrainRunInIt) {
    MainQueue q;
    std::vector<int> order;
    q.Queue([&] {
        order.push_back(1);
        // Goes behind the action already waiting, hence 1, 2, 3 and not 1, 3, 2.
        q.Queue([&] { order.push_back(3); });
    });
    q.Queue([&] { order.push_back(2); });
    q.Drain();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(q.Pending(), 0u);
}

TEST(MainQueueTest, ThrowingActionIsLoggedAsAWarningAndTheDrainGoesOn) {
    EngineLog::SetEcho(false);
    std::vector<std::string> warnings;
    EngineLog::MessageEvent::Scoped sub(EngineLog::MessageReceived(),
                                        [&](LogType t, const std::string& text, const std::string&) {
                                            if (t == LogType::Warning) warnings.push_back(text);
                                        });
    MainQueue q;
    bool after = false;
    q.Queue([] { throw std::runtime_error("oops"); });
    q.Queue([&] { after = true; });
    q.Drain();
    EngineLog::SetEcho(true);
    EXPECT_TRUE(after);
    EXPECT_EQ(warnings, (std::vector<std::string>{"UIDispatcher catch an exception: oops\r\n"}));
}

TEST(MainQueueTest, IgnoreOnPauseDropsActionsWhilePaused) {
    MainQueue q;
    int ran = 0;
    q.SetPaused(true);
    q.Queue([&] { ran += 1; }, true);
    q.Queue([&] { ran += 10; }, false);
    // Unpausing before the drain shows that the first action was dropped when queued, not merely
    // held back. The weights 1, 10 and 100 tell which actions ran: 110 means all but the first.
    q.SetPaused(false);
    q.Queue([&] { ran += 100; }, true);
    q.Drain();
    EXPECT_EQ(ran, 110);
}

}  // namespace
}  // namespace Platform
