/*
 * Checks the order of a frame's steps, the component life cycle, deferred destroys, the clocks and
 * error handling by stepping an engine one frame at a time. Probe components append a line per
 * hook to a shared log, and most tests compare that log in full, so an extra or missing hook fails
 * just like one out of order. Create and enabled lines appear as soon as a component is added to
 * an active node outside a batch, while the per-frame hooks need a Step.
 */
#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/HeadlessStepper.h"

namespace Platform {
namespace {

using Lines = std::vector<std::string>;

// Writes every hook it gets to a shared log as "name:hook".
class Probe : public Component {
    GLIM_COMPONENT(Probe)

public:
    explicit Probe(Lines* log = nullptr, std::string name = "") : log_(log), name_(std::move(name)) {}
    // Set after AddComponent returns. Outside a SetupBatch OnCreate has already run by then, so
    // onCreate takes effect only within a batch or on a node that is still inactive.
    std::function<void(Probe&)> onCreate, onFrame, onFirstFrame;

protected:
    void OnCreate() override {
        // The line is logged before the callback runs, so it stays in the log even when the
        // callback destroys the node or throws.
        Write("create");
        if (onCreate) onCreate(*this);
    }
    void OnEnabled() override { Write("enabled"); }
    void OnDisabled() override { Write("disabled"); }
    void OnFirstFrame() override {
        Write("first");
        if (onFirstFrame) onFirstFrame(*this);
    }
    void OnFrame() override {
        Write("frame");
        if (onFrame) onFrame(*this);
    }
    void OnAfterFrame() override { Write("after"); }
    void OnDestroyed() override { Write("destroyed"); }
    void OnAppPause(bool p) override { Write(p ? "pause" : "resume"); }
    void OnAppFocus(bool f) override { Write(f ? "focus" : "blur"); }
    void OnAppQuit() override { Write("quit"); }

private:
    void Write(const std::string& hook) {
        if (log_) log_->push_back(name_ + ":" + hook);
    }
    Lines* log_;
    std::string name_;
};

class FrameLoopTest : public ::testing::Test {
protected:
    // Echo is one flag for the whole process, hence TearDown turns it back on for other tests.
    void SetUp() override { EngineLog::SetEcho(false); }
    void TearDown() override { EngineLog::SetEcho(true); }
    Lines log;  // outlives the engine, whose teardown still runs destroy hooks
    HeadlessStepper stepper;
    Engine& engine = stepper.GetEngine();
};

TEST_F(FrameLoopTest, OneFrameRunsItsStepsInOrder) {
    Node& n = engine.CreateNode("a");
    auto& probe = n.AddComponent<Probe>(&log, "a");
    engine.SetInputHook([&] { log.push_back("input"); });
    engine.SetFirstInFrameHook([&] { log.push_back("firstInFrame"); });
    engine.SetLayoutHook([&] { log.push_back("layout"); });
    engine.SetRenderHook([&] { log.push_back("render"); });
    probe.onFrame = [&](Probe& p) {
        if (engine.Time().frameCount == 1)
            p.StartRoutine([&, first = true]() mutable {
                if (!first) log.push_back("routine");
                first = false;
                return true;
            });
    };
    stepper.Step(2);
    EXPECT_EQ(log, (Lines{"a:create", "a:enabled", "input", "firstInFrame", "a:first", "a:frame", "a:after", "layout",
                          "render", "input", "firstInFrame", "a:frame", "routine", "a:after", "layout", "render"}));
}

// The order is that of the components, not of their nodes: b is on the younger node but was added
// first, so it precedes c. After hooks form a second pass once all frame hooks are done.
TEST_F(FrameLoopTest, PerFrameHooksRunInCreationOrder) {
    Node& n1 = engine.CreateNode("one");
    Node& n2 = engine.CreateNode("two");
    n2.AddComponent<Probe>(&log, "b");
    n1.AddComponent<Probe>(&log, "c");
    n2.AddComponent<Probe>(&log, "d");
    stepper.Step();
    log.clear();
    stepper.Step();
    EXPECT_EQ(log, (Lines{"b:frame", "c:frame", "d:frame", "b:after", "c:after", "d:after"}));
}

TEST_F(FrameLoopTest, ObjectMadeDuringAFrameStartsInTheNext) {
    auto& maker = engine.CreateNode("maker").AddComponent<Probe>();
    maker.onFrame = [&](Probe&) {
        // Made in step 5 of frame 2, when the pending first-frame hooks (step 4) have already run,
        // so create and enabled come at once but first and frame wait for frame 3.
        if (engine.Time().frameCount == 2) engine.CreateNode("late").AddComponent<Probe>(&log, "late");
    };
    stepper.Step(2);
    EXPECT_EQ(log, (Lines{"late:create", "late:enabled"}));
    stepper.Step();
    EXPECT_EQ(log, (Lines{"late:create", "late:enabled", "late:first", "late:frame", "late:after"}));
}

TEST_F(FrameLoopTest, InactiveObjectGetsCreateAndFirstFrameWhenFirstActivated) {
    Node& parent = engine.CreateNode("parent", nullptr, false);
    Node& child = engine.CreateNode("child", &parent);
    child.AddComponent<Probe>(&log, "c");
    stepper.Step(2);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child.ActiveInHierarchy());
    parent.SetActive(true);
    EXPECT_EQ(log, (Lines{"c:create", "c:enabled"}));
    stepper.Step();
    // Switching off and on again repeats disabled and enabled only; create and first happen once
    // in a component's life.
    parent.SetActive(false);
    parent.SetActive(true);
    stepper.Step();
    EXPECT_EQ(log, (Lines{"c:create", "c:enabled", "c:first", "c:frame", "c:after", "c:disabled", "c:enabled",
                          "c:frame", "c:after"}));
}

TEST_F(FrameLoopTest, DisabledComponentGetsNoHooksAndStartsWhenEnabled) {
    auto& p = engine.CreateNode("n").AddComponent<Probe>(&log, "p");
    // Disabled before any Step, so the pending first-frame hook is held back through two frames
    // and runs in the frame after it is enabled again.
    p.SetEnabled(false);
    stepper.Step(2);
    EXPECT_EQ(log, (Lines{"p:create", "p:enabled", "p:disabled"}));
    log.clear();
    p.SetEnabled(true);
    stepper.Step();
    EXPECT_EQ(log, (Lines{"p:enabled", "p:first", "p:frame", "p:after"}));
}

TEST_F(FrameLoopTest, DestroyDuringIterationIsDeferredToTheFrameEnd) {
    Node& a = engine.CreateNode("a");
    Node& b = engine.CreateNode("b");
    auto& pa = a.AddComponent<Probe>(&log, "a");
    b.AddComponent<Probe>(&log, "b");
    Ref<Node> refB(b);
    stepper.Step();
    log.clear();
    // a was created first, so it marks b before b's turn in the same step 5.
    pa.onFrame = [&](Probe&) { engine.Destroy(*refB.Get()); };
    stepper.Step();
    // b is marked in a's hook: it gets no further hooks, then its destroy hooks at the frame's end.
    EXPECT_EQ(log, (Lines{"a:frame", "a:after", "b:disabled", "b:destroyed"}));
    EXPECT_FALSE(refB);
}

TEST_F(FrameLoopTest, SecondRootThatDestroysItselfGetsNoMoreHooks) {
    Ref<Component> root;
    // As a scene build does: the hooks wait until the object is set up.
    auto makeRoot = [&](const std::string& name) {
        // Without the batch, AddComponent would run OnCreate before p.onCreate is assigned below,
        // and the check for an existing root would never happen.
        Engine::SetupBatch batch(engine);
        Node& n = engine.CreateNode(name);
        auto& p = n.AddComponent<Probe>(&log, name);
        p.onCreate = [&](Probe& self) {
            // The first root finds the Ref empty and stores itself; the second finds another
            // component there and destroys its own node.
            if (root && root.Get() != &self)
                engine.Destroy(self.GetNode());
            else
                root = Ref<Component>(&self);
        };
        n.AddComponent<Probe>(&log, name + "2");
    };
    makeRoot("first");
    makeRoot("second");
    stepper.Step(2);
    // "second" is marked within its create hook, so it gets no enabled, and no disabled at the end
    // either. "second2" had not been created yet, so it logs nothing at all, not even destroyed.
    // The destroy itself waits for the end of the first frame.
    EXPECT_EQ(log, (Lines{"first:create", "first:enabled", "first2:create", "first2:enabled", "second:create",
                          "first:first", "first2:first", "first:frame", "first2:frame", "first:after", "first2:after",
                          "second:destroyed", "first:frame", "first2:frame", "first:after", "first2:after"}));
}

TEST_F(FrameLoopTest, ApplicationReportsReachRunningComponents) {
    engine.CreateNode("on").AddComponent<Probe>(&log, "on");
    engine.CreateNode("off", nullptr, false).AddComponent<Probe>(&log, "off");
    // Drops the create and enabled lines of "on"; "off" has logged none, being inactive.
    log.clear();
    stepper.Pause(true);
    stepper.Focus(false);
    stepper.Quit();
    EXPECT_EQ(log, (Lines{"on:pause", "on:blur", "on:quit"}));
    EXPECT_TRUE(engine.IsPaused());
}

TEST_F(FrameLoopTest, FrameLengthFollowsTheTargetRateAndTimeScale) {
    stepper.Step(60);
    // A frame at 60 per second is 16666.67 us. Sixty frames cut to 16666 would add up to 999960,
    // so the exact second shows that the remainder is carried from frame to frame.
    EXPECT_EQ(engine.Time().realTimeUs, 1000000);
    engine.SetTargetFrameRate(1);
    stepper.Step();
    EXPECT_EQ(engine.Time().realDeltaUs, 1000000);
    engine.SetTargetFrameRate(60);
    engine.SetTimeScale(0.2f);
    const int64_t scaledBefore = engine.Time().scaledTimeUs;
    stepper.StepSeconds(10);
    // Ten seconds at scale 0.2 is 2000000 us over 600 frames of 3333.33 us each. Dropping the
    // fraction every frame would end 200 us short, far outside the tolerance of 1.
    EXPECT_NEAR(static_cast<double>(engine.Time().scaledTimeUs - scaledBefore), 2000000.0, 1.0);
    // Scale zero stops scaled time only; real time keeps advancing.
    engine.SetTimeScale(0);
    stepper.Step();
    EXPECT_EQ(engine.Time().scaledDeltaUs, 0);
    EXPECT_GT(engine.Time().realDeltaUs, 0);
    // The wall clock moves only when told.
    const int64_t wall = engine.WallMs();
    stepper.Step(10);
    EXPECT_EQ(engine.WallMs(), wall);
    stepper.AdvanceWallMs(30000);
    EXPECT_EQ(engine.WallMs(), wall + 30000);
}

TEST_F(FrameLoopTest, HookThatThrowsIsLoggedAndTheFrameGoesOn) {
    Lines errors;
    // The message event outlives the test, so the subscription must end before the captured errors
    // list does; being declared after it, sub is destroyed first.
    Event<LogType, const std::string&, const std::string&>::Scoped sub(
        EngineLog::MessageReceived(), [&](LogType t, const std::string& text, const std::string&) {
            if (t == LogType::Exception) errors.push_back(text);
        });
    auto& a = engine.CreateNode("a").AddComponent<Probe>(&log, "a");
    engine.CreateNode("b").AddComponent<Probe>(&log, "b");
    a.onFrame = [](Probe&) { throw std::runtime_error("boom"); };
    stepper.Step();
    EXPECT_EQ(errors, Lines{"boom"});
    // b runs after a in the same step, so its frame line proves the throw ended only a's hook.
    EXPECT_NE(std::find(log.begin(), log.end(), "b:frame"), log.end());
}

TEST_F(FrameLoopTest, QuitRequestIsAFlagForTheApplication) {
    EXPECT_FALSE(engine.QuitRequested());
    engine.RequestQuit();
    EXPECT_TRUE(engine.QuitRequested());
}

}  // namespace
}  // namespace Platform
