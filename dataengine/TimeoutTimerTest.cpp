// The time-out thread keeps its timers unordered: they must still fire in deadline order, on the
// main-thread queue, and a cancelled one never, wherever it stood among the others.
#include "dataengine/TimeoutTimer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "dataengine/ReplyDispatcher.h"
#include "platform/engine/MainQueue.h"

namespace Zentro::Glimmark::DataEngine {
namespace {

TEST(TimeoutTimerTest, FiresInDeadlineOrderAndNeverAfterACancel) {
    Platform::MainQueue queue;
    ReplyDispatcher::Attach(&queue);
    std::vector<int> fired;
    auto start = [&fired](int ms) { return TimeoutTimer::Start(ms, [&fired, ms] { fired.push_back(ms); }); };
    // Started out of deadline order; the cancels take out the first and a middle one, so others
    // move into their places.
    const TimeoutTimer::Id first = start(300);
    start(500);
    start(200);
    const TimeoutTimer::Id middle = start(400);
    start(100);
    TimeoutTimer::Cancel(first);
    TimeoutTimer::Cancel(middle);
    TimeoutTimer::Cancel(first);  // harmless a second time

    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (fired.size() < 3 && std::chrono::steady_clock::now() < giveUp) {
        queue.Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // room for a wrong extra one
    queue.Drain();
    EXPECT_EQ(fired, (std::vector<int>{100, 200, 500}));
    ReplyDispatcher::Detach(&queue);
}

}  // namespace
}  // namespace Zentro::Glimmark::DataEngine
