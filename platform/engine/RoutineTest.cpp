/*
 * Drives routines frame by frame with a HeadlessStepper and checks in which frame each one goes
 * on. Bodies append the current frame number to `marks`, so an expected vector gives both the
 * order and the timing of the resumptions. Frame 0 is the time before the first Step, and 60 steps
 * make one second. The coroutine lambdas are kept in named locals because a running body reads its
 * captures through the lambda object, which must outlive it.
 */
#include "platform/engine/Routine.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/HeadlessStepper.h"

namespace Platform {
namespace {

class Host : public Component {
    GLIM_COMPONENT(Host)
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override { EngineLog::SetEcho(false); }
    void TearDown() override { EngineLog::SetEcho(true); }
    std::vector<int64_t> marks;  // frames at which the routines went on
    HeadlessStepper stepper;
    Engine& engine = stepper.GetEngine();
    Host& host = engine.CreateNode("host").AddComponent<Host>();

    void Mark() { marks.push_back(engine.Time().frameCount); }
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWait) {
    auto body = [this]() -> Routine {
        Mark();
        co_await NextFrame{};
        Mark();
        co_await NextFrame{};
        Mark();
    };
    RoutineHandle h = host.StartRoutine(body());
    // Frame 0 is marked inside StartRoutine, before any step.
    EXPECT_EQ(marks, (std::vector<int64_t>{0}));
    stepper.Step(3);
    EXPECT_EQ(marks, (std::vector<int64_t>{0, 1, 2}));
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, TimeWaitsResumeInTheFirstFrameThatReachesThemExactly) {
    // At 60 frames a second: 0.5 s is frame 30, then 0.2 s more is frame 42, and 0.9 s in all is 54.
    auto body = [this]() -> Routine {
        co_await WaitSeconds{0.5};
        Mark();
        co_await WaitSeconds{0.2};
        Mark();
        co_await WaitSeconds{0.2};
        Mark();
        // A wait of 0 is already due in frame 54, but nothing resumes in the frame of its wait, so
        // the mark is 55.
        co_await WaitSeconds{0};
        Mark();
    };
    host.StartRoutine(body());
    stepper.Step(60);
    EXPECT_EQ(marks, (std::vector<int64_t>{30, 42, 54, 55}));
}

TEST_F(RoutineTest, ScaledWaitsStopAtTimeScaleZeroAndRealtimeWaitsDoNot) {
    auto scaled = [this]() -> Routine {
        co_await WaitSeconds{0.5};
        // The minus sign tells the scaled routine's marks from those of the real-time one.
        marks.push_back(-engine.Time().frameCount);
    };
    auto real = [this]() -> Routine {
        co_await WaitRealtime{0.5};
        Mark();
    };
    engine.SetTimeScale(0);
    host.StartRoutine(scaled());
    host.StartRoutine(real());
    stepper.Step(120);
    EXPECT_EQ(marks, (std::vector<int64_t>{30}));
    engine.SetTimeScale(1);
    stepper.Step(30);
    // The 120 frames at scale 0 added nothing to the scaled time, so its 0.5 s take 30 more frames
    // and end in frame 150.
    EXPECT_EQ(marks, (std::vector<int64_t>{30, -150}));
}

TEST_F(RoutineTest, PausedWaitCompletesTheRestOfItsGameTimeAfterTheResume) {
    auto body = [this]() -> Routine {
        co_await WaitSeconds{0.5};
        Mark();
    };
    host.StartRoutine(body());
    stepper.Step(12);  // 0.2 s
    engine.SetTimeScale(0);
    stepper.Step(600);
    engine.SetTimeScale(1);
    // Frame 612, after 12 + 600 steps. 0.2 s of the wait had passed before the pause, so the
    // remaining 0.3 s end 18 frames later, in frame 630.
    const int64_t resumed = engine.Time().frameCount;
    stepper.Step(18);  // 0.3 s
    EXPECT_EQ(marks, (std::vector<int64_t>{resumed + 18}));
}

TEST_F(RoutineTest, PredicatesHandlesAndChildRoutines) {
    bool ready = false;
    auto child = [this]() -> Routine {
        co_await NextFrame{};
        co_await NextFrame{};
        Mark();
    };
    auto parent = [&, this]() -> Routine {
        co_await WaitUntil{[&] { return ready; }};
        Mark();
        // Starts the child in frame 4 and lists it after both the parent and the waiter. Its two
        // frame waits end in frames 5 and 6.
        co_await child();
        Mark();
    };
    RoutineHandle p = host.StartRoutine(parent());
    auto waiter = [&, this]() -> Routine {
        // `p` is still running here, so the waiter suspends; awaiting an ended routine would go
        // straight on.
        co_await p;
        marks.push_back(100);
    };
    host.StartRoutine(waiter());
    stepper.Step(3);
    EXPECT_TRUE(marks.empty());
    ready = true;
    stepper.Step(4);
    // ready is seen in frame 4 and the child ends in frame 6. The parent, visited before its child,
    // goes on in frame 7, and the waiter, visited after the parent, in that same frame.
    EXPECT_EQ(marks, (std::vector<int64_t>{4, 6, 7, 100}));
}

TEST_F(RoutineTest, StepFunctionsRunOncePerFrameUntilFalse) {
    int calls = 0;
    RoutineHandle h = host.StartRoutine(RoutineStep([&] { return ++calls < 3; }));
    EXPECT_EQ(calls, 1);
    stepper.Step(5);
    // One call at the start and one each in frames 1 and 2. The third returns false, and the
    // remaining frames add none.
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, DeactivatedOrDestroyedHostStopsItsRoutinesForGood) {
    int calls = 0;
    // The step always returns true, so only a stop can end these routines.
    auto counting = [&] { return RoutineStep([&] { return ++calls > 0; }); };
    RoutineHandle a = host.StartRoutine(counting());
    host.GetNode().SetActive(false);
    EXPECT_FALSE(a.IsRunning());
    host.GetNode().SetActive(true);
    stepper.Step(3);
    // Still the one call made at the start: activating the node again does not revive a stopped
    // routine.
    EXPECT_EQ(calls, 1);
    // An inactive host starts nothing.
    host.GetNode().SetActive(false);
    EXPECT_FALSE(host.StartRoutine(counting()));
    host.GetNode().SetActive(true);

    bool destroyedLocal = false;
    // Its destructor shows that stopping a routine destroys the locals of a suspended body.
    struct Flag {
        bool* f;
        ~Flag() { *f = true; }
    };
    auto body = [&]() -> Routine {
        Flag flag{&destroyedLocal};
        // Never ends by itself, so the flag can only be set by the destruction of the frame.
        for (;;) co_await NextFrame{};
    };
    RoutineHandle b = host.StartRoutine(body());
    engine.Destroy(host.GetNode());
    EXPECT_FALSE(b.IsRunning());
    EXPECT_TRUE(destroyedLocal);
    stepper.Step(2);

    // Also when a child it awaits destroys the host: the parent does not go on past its wait.
    Host& other = engine.CreateNode("other").AddComponent<Host>();
    bool afterChild = false;
    auto child = [&]() -> Routine {
        // Runs within the parent's first step. The parent is marked as running then, so the stop
        // is only requested and is carried out when that step returns.
        engine.Destroy(other.GetNode());
        co_return;
    };
    auto parent = [&]() -> Routine {
        co_await child();
        afterChild = true;
    };
    RoutineHandle c = other.StartRoutine(parent());
    EXPECT_FALSE(c.IsRunning());
    stepper.Step(2);
    // The child had already ended, so without the stop request the parent would have gone on at
    // once.
    EXPECT_FALSE(afterChild);
}

TEST_F(RoutineTest, StopFromInsideAndFromTheHandle) {
    RoutineHandle self;
    auto body = [&, this]() -> Routine {
        Mark();
        co_await NextFrame{};
        // `self` is assigned when StartRoutine returns, so the body can use it only after its
        // first wait. The stop lets the body run on to its next wait: frame 1 is still marked,
        // frame 2 is not.
        self.Stop();
        Mark();
        co_await NextFrame{};
        Mark();
    };
    self = host.StartRoutine(body());
    stepper.Step(3);
    EXPECT_EQ(marks, (std::vector<int64_t>{0, 1}));
    // Marks frame 3 at once, in StartRoutine.
    RoutineHandle other = host.StartRoutine(RoutineStep([this] {
        Mark();
        return true;
    }));
    // No step is executing now, so the routine is finished immediately and frames 4 and 5 leave no
    // mark.
    other.Stop();
    stepper.Step(2);
    EXPECT_EQ(marks, (std::vector<int64_t>{0, 1, 3}));
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineWithALogLine) {
    int exceptions = 0;
    Event<LogType, const std::string&, const std::string&>::Scoped sub(
        EngineLog::MessageReceived(),
        [&](LogType t, const std::string&, const std::string&) { exceptions += t == LogType::Exception; });
    auto body = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("bad");
    };
    RoutineHandle h = host.StartRoutine(body());
    // The throw comes in frame 1. The second step shows that the ended routine is neither resumed
    // nor logged again.
    stepper.Step(2);
    EXPECT_EQ(exceptions, 1);
    EXPECT_FALSE(h.IsRunning());
}

}  // namespace
}  // namespace Platform
