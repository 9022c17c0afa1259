/*
 * Checks the order and the frame in which one-shot timers fire. Callbacks append their state
 * string to `fired`, so the expected vectors show both who fired and in which order. Three steps
 * make 50 ms of the clock the timers use.
 */
#include "platform/engine/TimerSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/HeadlessStepper.h"

namespace Platform {
namespace {

class TimerSystemTest : public ::testing::Test {
protected:
    std::vector<std::string> fired;
    HeadlessStepper stepper;
    Engine& engine = stepper.GetEngine();
    TimerSystem& timers = engine.CreateNode("root").AddComponent<TimerSystem>();

    TimerSystem::Callback Record() {
        // The cast throws unless the state holds exactly a std::string, which is why the tests
        // wrap their literals.
        return [this](const std::any& state) { fired.push_back(std::any_cast<std::string>(state)); };
    }
};

TEST_F(TimerSystemTest, VisitsFromTheLastRegisteredToTheFirstAndFiresOnce) {
    stepper.Step();
    timers.Register(100, std::string("a"), Record());
    timers.Register(50, std::string("b"), Record());
    timers.Register(100, std::string("c"), Record());
    stepper.Step(3);  // 50 ms
    EXPECT_EQ(fired, (std::vector<std::string>{"b"}));
    stepper.Step(3);  // 100 ms
    // `c` and `a` fall due in the same frame, and the later registered one goes first.
    EXPECT_EQ(fired, (std::vector<std::string>{"b", "c", "a"}));
    stepper.Step(10);
    EXPECT_EQ(fired.size(), 3u);
    EXPECT_EQ(timers.Count(), 0u);
}

TEST_F(TimerSystemTest, RunsOnRealTimeNotOnScaledTime) {
    // Scaled time stands still for the whole test, so only real time can bring the timer due.
    engine.SetTimeScale(0);
    timers.Register(1000, std::string("timeout"), Record());
    stepper.StepSeconds(1);
    stepper.Step();
    EXPECT_EQ(fired, (std::vector<std::string>{"timeout"}));
}

TEST_F(TimerSystemTest, IntervalZeroAndTimersRegisteredDuringTheVisitWaitForTheNextFrame) {
    timers.Register(0, std::string("first"), [this](const std::any&) {
        fired.push_back("first");
        // Registered while the first one fires, so it carries the current frame number and has to
        // wait for the next frame even with interval 0.
        timers.Register(0, std::string("second"), Record());
    });
    EXPECT_TRUE(fired.empty());
    stepper.Step();
    EXPECT_EQ(fired, (std::vector<std::string>{"first"}));
    stepper.Step();
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "second"}));
}

// Long time-outs left waiting never hold back a shorter timer registered after them, nor one that
// a firing callback registers.
TEST_F(TimerSystemTest, ShortTimersFireOnTimeAmongLongOnes) {
    stepper.Step();
    // These stay waiting through the checks below, so the earliest due time has to be worked out
    // anew whenever a shorter timer comes or goes.
    for (int i = 0; i < 3; ++i) timers.Register(10'000, std::string("long"), Record());
    stepper.Step(2);
    timers.Register(100, std::string("short"), [this](const std::any&) {
        fired.push_back("short");
        timers.Register(50, std::string("after"), Record());
    });
    stepper.Step(6);  // 100 ms later
    EXPECT_EQ(fired, (std::vector<std::string>{"short"}));
    stepper.Step(3);  // 50 ms later
    EXPECT_EQ(fired, (std::vector<std::string>{"short", "after"}));
    stepper.StepSeconds(10);
    stepper.Step();
    // The two short ones and the three long ones, each fired once.
    EXPECT_EQ(fired.size(), 5u);
    EXPECT_EQ(timers.Count(), 0u);
}

TEST_F(TimerSystemTest, DestroyedHostFiresNothing) {
    timers.Register(0, std::string("x"), Record());
    // The timer would have fired in the first step; destroying its host beforehand drops it.
    engine.Destroy(timers.GetNode());
    stepper.Step(3);
    EXPECT_TRUE(fired.empty());
}

}  // namespace
}  // namespace Platform
