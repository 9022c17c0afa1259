/*
 * Drives tweens through a headless engine in whole frames of a sixtieth of a second and compares
 * values, callbacks and handles with what the elapsed time calls for. The fixture gives each test
 * its own stepper and engine and one float that most of the simple tweens read and write. Tests
 * make tweens between frames unless they say otherwise, so the next frame counts in full. Where an
 * end value must be hit exactly the checks use plain equality, and midway values get a small
 * tolerance.
 */
#include "platform/tween/Tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/HeadlessStepper.h"
#include "platform/tween/RichText.h"
#include "platform/tween/Tweens.h"

namespace Platform {
namespace {

// Adds nothing to Component; the routine tests need an attached component to start their routines
// on.
class Host : public Component {
    GLIM_COMPONENT(Host)
};

// GoogleTest builds a new fixture for each test, so no tween or time scale carries over. The
// stepper must stay declared before engine, whose initializer uses it.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { EngineLog::SetEcho(false); }
    void TearDown() override { EngineLog::SetEcho(true); }
    HeadlessStepper stepper;
    Engine& engine = stepper.GetEngine();
    float value = 0;

    // The getter is read when the tween starts running, not here, so a test may still change value
    // after making a delayed tween.
    Tween Value(float end, double seconds) {
        return Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, end, seconds);
    }
};

TEST_F(TweenTest, RunsFromTheNextFrameAndCompletesOnTime) {
    int completed = 0;
    Tween t = Value(10, 0.5).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    EXPECT_FLOAT_EQ(value, 0);
    stepper.Step(15);  // 0.25 s: made between frames, the next frame counts whole
    EXPECT_NEAR(value, 5, 1e-3);
    // 29 of the 30 frames that make up 0.5 s have passed, so the tween has to be active still.
    stepper.Step(14);
    EXPECT_TRUE(t.IsActive());
    stepper.Step();
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    // Further frames show that the completion callback does not run again and that the manager has
    // let the tween go.
    stepper.Step(5);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, EndPointsOfLoopsAndYoyo) {
    struct Case {
        int loops;
        LoopType type;
        float end;
    };
    // An even number of yoyo plays finishes back on the start, an odd number on the end value.
    for (Case c : {Case{2, LoopType::Restart, 10}, Case{2, LoopType::Yoyo, 0}, Case{3, LoopType::Yoyo, 10}}) {
        // Each tween starts from the current value, so the result of the previous case has to be
        // cleared.
        value = 0;
        Tween t = Value(10, 0.5).SetLoops(c.loops, c.type);
        stepper.StepSeconds(0.5 * c.loops);
        EXPECT_FLOAT_EQ(value, c.end) << c.loops;
        EXPECT_FALSE(t.IsActive());
    }
    // Yoyo at the turn is at the end value; Restart jumps back to the start.
    value = 0;
    Tween yoyo = Value(10, 0.5).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::Linear);
    stepper.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(value, 10);
    stepper.StepSeconds(0.25);
    EXPECT_NEAR(value, 5, 1e-3);
    // Ten more seconds are twenty more plays; an endless tween stays active through them until it
    // is killed.
    stepper.StepSeconds(10);
    EXPECT_TRUE(yoyo.IsActive());
    yoyo.Kill();
}

TEST_F(TweenTest, OnCompleteIsReplacedAndKillWithCompletionRunsIt) {
    std::vector<std::string> calls;
    Tween t = Value(10, 1).OnComplete([&] { calls.push_back("first"); });
    t.OnComplete([&] { calls.push_back("second"); });
    stepper.Step(5);
    // Killing with completion jumps to the end value and runs the handler that was set last.
    t.Kill(true);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
    // The tween is already over, so a second kill must not run the handler again.
    t.Kill(true);
    EXPECT_EQ(calls.size(), 1u);

    // Starts from the 10 left above and heads for 0, so the value is in motion when the kill
    // freezes it.
    Tween plain = Value(0, 1).OnComplete([&] { calls.push_back("never"); });
    stepper.Step(5);
    const float at = value;
    plain.Kill();
    // 100 frames are longer than the whole tween, so a kill that did not hold would show in the
    // value and in calls.
    stepper.Step(100);
    EXPECT_FLOAT_EQ(value, at);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TweenTest, DelayPauseResumeAndRestart) {
    Tween t = Value(10, 1).SetDelay(0.5).SetEase(Ease::Linear);
    // Set after the tween was made: the later results hold only if the start is read once the
    // delay is over.
    value = 3;
    stepper.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(value, 3);  // still in its delay
    stepper.StepSeconds(0.5);
    // Half of the way from 3 to 10 is 3 + 7 * 0.5 = 6.5.
    EXPECT_NEAR(value, 6.5, 1e-3);  // start taken when the delay passed
    t.Pause();
    stepper.StepSeconds(5);
    EXPECT_NEAR(value, 6.5, 1e-3);
    t.Play();
    stepper.StepSeconds(0.25);
    // The five paused seconds do not count: 0.75 s played gives 3 + 7 * 0.75 = 8.25.
    EXPECT_NEAR(value, 8.25, 1e-3);
    t.Restart();
    // Restart puts the start value back at once, before another frame is stepped.
    EXPECT_FLOAT_EQ(value, 3);
    stepper.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(value, 3);  // the delay again
    stepper.StepSeconds(1);
    EXPECT_FLOAT_EQ(value, 10);
}

TEST_F(TweenTest, UnscaledAndSpeedBased) {
    engine.SetTimeScale(0);
    float other = 0;
    // At a time scale of 0 only the unscaled tween moves; the scaled one below stays at its start.
    Value(10, 0.5).SetUnscaled();
    Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 10, 0.5);
    stepper.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_FLOAT_EQ(other, 0);
    engine.SetTimeScale(1);
    value = 0;
    Tween fast = Value(100, 400).SetSpeedBased();  // 400 units a second: 0.25 s
    stepper.StepSeconds(0.25);
    EXPECT_FLOAT_EQ(value, 100);
    EXPECT_FALSE(fast.IsActive());
}

TEST_F(TweenTest, KillByIdAndByTargetAndDestroyedTargetsAreKilledSilently) {
    Node& n = engine.CreateNode("n");
    int completed = 0;
    Tween a = Tweens::Scale(n, {2, 2, 1}, 1).SetId("pulse").OnComplete([&] { ++completed; });
    // A pointer serves as the id here, so the kill further down has to pass the same address as
    // const void*.
    Tween b = Tweens::LocalMove(n, {5, 0, 0}, 1).SetId(&n);
    // This tween does not touch the node; SetTarget alone ties its life to it.
    Tween c = Value(1, 1).SetTarget(n);
    EXPECT_EQ(Tweens::Kill("pulse", true), 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(n.LocalScale(), (Vec3{2, 2, 1}));
    EXPECT_EQ(Tweens::Kill(TweenId{static_cast<const void*>(&n)}), 1);
    EXPECT_FALSE(b.IsActive());
    Tween d = Tweens::LocalRotate(n, {0, 0, 90}, 1).OnComplete([&] { ++completed; });
    engine.Destroy(n);
    // Both tweens tied to the destroyed node end, and completed stays at the 1 from the kill by
    // id.
    stepper.Step(3);
    EXPECT_FALSE(c.IsActive());
    EXPECT_FALSE(d.IsActive());
    EXPECT_EQ(completed, 1);

    // Inside a sequence too: no callback of a tween whose target is gone.
    Node& s = engine.CreateNode("s");
    int nested = 0;
    Sequence seq = Tweens::NewSequence();
    seq.Append(Tweens::Scale(s, {2, 2, 1}, 0.5).OnUpdate([&] { ++nested; }).OnComplete([&] { ++nested; }));
    stepper.Step(2);
    // Counts the updates made while the node still existed; after its destruction neither handler
    // may add to it.
    const int before = nested;
    engine.Destroy(s);
    stepper.Step(2);
    stepper.StepSeconds(1);
    EXPECT_EQ(nested, before);

    Node& m = engine.CreateNode("m");
    Tweens::Scale(m, {3, 3, 1}, 1);
    Tweens::LocalMove(m, {1, 1, 0}, 1);
    // The factories set the node as target themselves, so both tweens are found without SetTarget.
    EXPECT_EQ(Tweens::KillTarget(m), 2);
}

TEST_F(TweenTest, KeepsRunningOnAnInactiveTarget) {
    // The last argument makes the node inactive; its tween has to reach the end all the same.
    Node& n = engine.CreateNode("n", nullptr, false);
    Tweens::LocalMove(n, {10, 0, 0}, 0.5);
    stepper.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(n.LocalPosition().x, 10);
}

TEST_F(TweenTest, SequenceTiming) {
    std::vector<std::string> log;
    float a = 0, b = 0, c = 0;
    // The inner lambdas capture what the reference parameter refers to, so they stay bound to the
    // caller's float after make returns.
    auto make = [&](float& v, double seconds) {
        return Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1, seconds).SetEase(Ease::Linear);
    };
    Sequence s = Tweens::NewSequence();
    // The timeline: a runs from 0 to 0.5 and b beside it from 0 to 0.25, the interval lasts until
    // 0.75, where the callback sits, and c runs from 0.75 to 1.25. The inserted callback at 0.1
    // does not lengthen it.
    s.Append(make(a, 0.5).OnComplete([&] { log.push_back("a"); }))
        .Join(make(b, 0.25))
        .AppendInterval(0.25)
        .AppendCallback([&] { log.push_back("callback"); })
        .Append(make(c, 0.5))
        .InsertCallback(0.1, [&] { log.push_back("early"); });
    s.OnComplete([&] { log.push_back("done"); });
    EXPECT_DOUBLE_EQ(s.Duration(), 1.25);
    stepper.StepSeconds(0.25);
    EXPECT_NEAR(a, 0.5, 1e-3);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_FLOAT_EQ(c, 0);
    stepper.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(a, 1);
    // Callbacks come in order of time, not of adding: "early" was added last and is logged first.
    EXPECT_EQ(log, (std::vector<std::string>{"early", "a", "callback"}));
    stepper.StepSeconds(0.25);
    EXPECT_NEAR(c, 0.5, 1e-3);
    stepper.StepSeconds(0.25);
    EXPECT_FLOAT_EQ(c, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"early", "a", "callback", "done"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, TweensOfAKilledSequenceEndWithIt) {
    Tween inner = Value(1, 1);
    Sequence s = Tweens::NewSequence();
    s.Append(inner);
    stepper.StepSeconds(0.5);
    s.Kill();
    EXPECT_FALSE(inner.IsActive());
    stepper.StepSeconds(1);
    // Half of the inner tween had played; it neither runs on by itself nor jumps to its end value.
    EXPECT_LT(value, 1);
}

TEST_F(TweenTest, RoutineAwaitingATweenEndsWhenItCompletesOrIsKilled) {
    Host& host = engine.CreateNode("host").AddComponent<Host>();
    Tween endless = Value(1, 1).SetLoops(-1);
    Tween shortOne = Value(1, 0.1);
    std::vector<std::string> log;
    // The tween and the name are taken by value, so the coroutine keeps its own copies across the
    // wait. The log is reached through the lambda object, which therefore has to outlive the
    // routines.
    auto waitFor = [&](Tween t, std::string name) -> Routine {
        co_await t;
        log.push_back(name);
    };
    host.StartRoutine(waitFor(shortOne, "short"));
    host.StartRoutine(waitFor(endless, "endless"));
    stepper.StepSeconds(1);
    EXPECT_EQ(log, (std::vector<std::string>{"short"}));
    // A kill ends the wait as a completion does; one frame is stepped to let the routine resume.
    endless.Kill();
    stepper.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"short", "endless"}));
}

TEST_F(TweenTest, DelayOfScaledTimePausedMidwayCompletesAfterTheRest) {
    Host& host = engine.CreateNode("host").AddComponent<Host>();
    int done = 0;
    float dummy = 0;
    // Made inside a frame: that frame's time was before it and does not count.
    host.StartRoutine(RoutineStep([&, calls = 0]() mutable {
        if (++calls == 1) return true;  // the call at the start, between frames
        Tweens::To<float>([] { return 0.f; }, [&](float v) { dummy = v; }, 1, 0.5).OnComplete([&] { ++done; });
        return false;
    }));
    stepper.Step(13);  // made in frame 1; frames 2 to 13 are 0.2 s
    engine.SetTimeScale(0);
    // Thirty seconds at time scale 0 add nothing to the 0.2 s already played.
    stepper.StepSeconds(30);
    engine.SetTimeScale(1);
    // The remaining 0.3 s are 18 frames: after 17 the tween must still be running.
    stepper.Step(17);
    EXPECT_EQ(done, 0);
    stepper.Step(1);  // 0.3 s after the resume
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, RotationShortestAndAdditive) {
    Node& n = engine.CreateNode("n");
    n.SetLocalEulerAngles({0, 0, 350});
    // From 350 to 10 the short way is +20, so the angle runs on to 370 instead of wrapping.
    Tweens::LocalRotate(n, {0, 0, 10}, 0.5).SetEase(Ease::Linear);
    stepper.StepSeconds(0.25);
    EXPECT_NEAR(n.LocalEulerAngles().z, 360, 1e-3);  // through 360, not back through 180
    stepper.StepSeconds(0.25);
    EXPECT_NEAR(n.LocalEulerAngles().z, 370, 1e-3);
    // Add counts from the current 370, so a full turn back ends at 10.
    Tweens::LocalRotate(n, {0, 0, -360}, 1, RotateMode::Add).SetEase(Ease::Linear);
    stepper.StepSeconds(1);
    EXPECT_NEAR(n.LocalEulerAngles().z, 10, 1e-3);
}

TEST_F(TweenTest, ShakeAndPunchEndWhereTheyStartedAndRepeatWithTheSeed) {
    auto run = [&] {
        // Reseeding before each run makes both shakes draw the same numbers.
        Tweens::SetRandomSeed(7);
        Node& n = engine.CreateNode("n");
        n.SetLocalPosition({50, 50, 0});
        std::vector<float> xs;
        Tweens::ShakePosition(n, 0.3, {20, 20, 0}, 20).OnUpdate([&] { xs.push_back(n.LocalPosition().x); });
        stepper.Step(21);  // a whole number of the stepper's 3-frame pattern, so both runs sample alike
        EXPECT_EQ(n.LocalPosition(), (Vec3{50, 50, 0}));
        return xs;
    };
    const std::vector<float> first = run();
    EXPECT_EQ(run(), first);
    // Guards against two runs that agree only because nothing moved.
    EXPECT_GT(*std::max_element(first.begin(), first.end()), 50.5f);

    Node& unit = engine.CreateNode("unit");
    float peak = 0;
    // The first punch point is the full punch, 1 + 0.1; the tolerance allows for frames that fall
    // beside the peak.
    Tweens::PunchScale(unit, {0.1f, 0.1f, 0}, 0.3, 10, 1).OnUpdate([&] { peak = std::max(peak, unit.LocalScale().x); });
    stepper.StepSeconds(0.3);
    EXPECT_NEAR(peak, 1.1f, 0.02f);
    EXPECT_EQ(unit.LocalScale(), (Vec3{1, 1, 1}));
}

TEST_F(TweenTest, PathPassesTheWaypointsAndFacesAhead) {
    Node& n = engine.CreateNode("n");
    // The path is 200 long and takes 2 s, so 0.5 s is 50 along the first leg, facing 0 degrees,
    // and 1.5 s is halfway up the second, facing 90.
    Tweens::LocalPath(n, {{100, 0, 0}, {100, 100, 0}}, 2, PathType::Linear, 10, 0.01);
    stepper.StepSeconds(0.5);
    EXPECT_NEAR(n.LocalPosition().x, 50, 0.5);
    EXPECT_NEAR(n.LocalEulerAngles().z, 0, 1e-3);
    stepper.StepSeconds(1);
    EXPECT_NEAR(n.LocalPosition().y, 50, 0.5);
    EXPECT_NEAR(n.LocalEulerAngles().z, 90, 1e-3);
    stepper.StepSeconds(0.5);
    EXPECT_EQ(n.LocalPosition(), (Vec3{100, 100, 0}));

    Node& curved = engine.CreateNode("curved");
    Tweens::LocalPath(curved, {{100, 50, 0}, {200, 0, 0}}, 1);
    stepper.StepSeconds(1);
    EXPECT_NEAR(curved.LocalPosition().x, 200, 1e-3);
    EXPECT_NEAR(curved.LocalPosition().y, 0, 1e-3);
}

TEST_F(TweenTest, TypingSkipsRichTextTags) {
    std::vector<std::string> shown;
    Tweens::Text([&](const std::string& s) { shown.push_back(s); }, "<color='#FFD926'>ab</color>c", 0.3);
    stepper.StepSeconds(0.3);
    // One call per change of the visible count, starting with the empty text; tags take no typing
    // time of their own.
    EXPECT_EQ(shown, (std::vector<std::string>{"", "<color='#FFD926'>a", "<color='#FFD926'>ab</color>",
                                               "<color='#FFD926'>ab</color>c"}));
    RichTextTyping t("<color=#ff0000>x</color><color='#29410DFF'>é</color> a<b", true);
    EXPECT_EQ(t.VisibleCount(), 6u);  // x, é, space, a, <, b
    EXPECT_EQ(t.Prefix(2), "<color=#ff0000>x</color><color='#29410DFF'>é</color>");
    // With rich text off the tags count as ordinary characters: 3 + 1 + 4 = 8.
    EXPECT_EQ(RichTextTyping("<b>x</b>", false).VisibleCount(), 8u);
}

TEST_F(TweenTest, IntegerAndColourTargets) {
    int32_t frame = -1;
    std::vector<int32_t> frames;
    Tweens::To<int32_t>([] { return 0; },
                        [&](int32_t f) {
                            // Records a value only when it differs from the last one; starting at
                            // -1 lets the first 0 in.
                            if (f != frame) frames.push_back(frame = f);
                        },
                        3, 0.5)
        .SetEase(Ease::Linear);
    Color color{1, 0, 0, 1};
    Tweens::Alpha([&] { return color; }, [&](Color c) { color = c; }, 0, 0.5);
    stepper.StepSeconds(0.5);
    EXPECT_EQ(frames, (std::vector<int32_t>{0, 1, 2, 3}));
    // Only the alpha moves; the other channels come back unchanged.
    EXPECT_EQ(color, (Color{1, 0, 0, 0}));
}

// Every curve lands exactly on the end value (and, after an even yoyo, back on the start value),
// also where the end or the start is 0 and float rounding cannot hide a remainder.
TEST_F(TweenTest, EveryEaseEndsExactlyOnItsValue) {
    struct Case {
        float from, to;
        int loops;
        LoopType type;
        float expected;
    };
    const Case cases[] = {{100, 0, 1, LoopType::Restart, 0}, {0, 100, 2, LoopType::Yoyo, 0},
                          {0, 0.1f, 1, LoopType::Restart, 0.1f}, {-3, 0, 3, LoopType::Yoyo, 0}};
    for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::OutQuart, Ease::InBack,
                      Ease::OutBack})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(ease) << " " << c.from << "->" << c.to
                                            << " x" << c.loops);
            value = c.from;
            Tween t = Value(c.to, 0.25).SetEase(ease).SetLoops(c.loops, c.type);
            // The extra 0.05 s makes sure the last play is over whatever the rounding of the frame
            // times.
            stepper.StepSeconds(0.25 * c.loops + 0.05);
            EXPECT_FALSE(t.IsActive());
            EXPECT_EQ(value, c.expected);
        }
}

// A path ends exactly on its last waypoint, curved or straight.
TEST_F(TweenTest, PathEndsExactlyOnTheLastWaypoint) {
    const std::vector<Vec3> waypoints{{1.1f, 2.3f, 0}, {3.7f, -1.3f, 0.1f}, {5.3f, 4.9f, 0.7f}};
    for (PathType type : {PathType::CatmullRom, PathType::Linear})
        for (int resolution : {1, 3, 10}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(type) << " " << resolution);
            Vec3 pos{0.3f, 0.7f, 0};
            // Resolution 1 puts a single sample on each curved segment, the case in which the end
            // point is also the only one.
            Tweens::Path([&] { return pos; }, [&](Vec3 v) { pos = v; }, waypoints, 0.5, type, resolution);
            stepper.StepSeconds(0.6);
            EXPECT_EQ(pos.x, waypoints.back().x);
            EXPECT_EQ(pos.y, waypoints.back().y);
            EXPECT_EQ(pos.z, waypoints.back().z);
        }
}

// Kill and Complete called from the update callback: a kill never runs the completion callback,
// a completion runs it once and lands on the end value, whether it comes midway or on the last frame.
TEST_F(TweenTest, KillAndCompleteFromTheUpdateCallback) {
    // An end of -1 marks a value that is not checked.
    struct Case {
        bool complete;
        float threshold;  // the update callback acts once the value reached it
        int callbacks;
        float end;
    };
    // In order: a kill on the last frame, a kill midway, a completion on the last frame and a
    // completion midway. The first leaves the value at 10 and yet counts as not complete.
    for (Case c : {Case{false, 10, 0, 10}, Case{false, 5, 0, -1}, Case{true, 10, 1, 10}, Case{true, 5, 1, 10}}) {
        SCOPED_TRACE(testing::Message() << "complete " << c.complete << " at " << c.threshold);
        value = 0;
        int completed = 0;
        Tween t = Value(10, 0.5).SetEase(Ease::Linear);
        // The handler captures t by reference, so the handle is declared first and the handlers
        // are added in a separate statement.
        t.OnUpdate([&] {
             if (value >= c.threshold) t.Kill(c.complete);
         }).OnComplete([&] { ++completed; });
        stepper.StepSeconds(1);
        EXPECT_FALSE(t.IsActive());
        EXPECT_EQ(t.IsComplete(), c.complete);
        EXPECT_EQ(completed, c.callbacks);
        // A kill midway stops at the value of whichever frame first reached 5, so there is no
        // exact number to expect.
        if (c.end >= 0) {
            EXPECT_EQ(value, c.end);
        }
    }
}

// An endless tween counts one play where it is ended: completing it jumps to the end of a play and
// runs its completion callback, and in a sequence it ends its window on the end value.
TEST_F(TweenTest, EndlessTweensCompleteOnTheEndValue) {
    for (LoopType type : {LoopType::Restart, LoopType::Yoyo})
        for (double played : {0.25, 0.5, 1.75}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(type) << " after " << played << " s");
            value = 0;
            int completed = 0;
            Tween t = Value(10, 0.5).SetEase(Ease::Linear).SetLoops(-1, type).OnComplete([&] { ++completed; });
            stepper.StepSeconds(played);
            t.Complete();
            EXPECT_TRUE(t.IsComplete());
            EXPECT_EQ(completed, 1);
            EXPECT_EQ(value, 10);
        }
    value = 0;
    int completed = 0;
    Tween inner = Value(10, 0.5).SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] { ++completed; });
    // Inside the sequence the endless tween takes up one play of 0.5 s, so the sequence is over
    // within the second stepped below.
    Sequence s = Tweens::NewSequence().Append(inner);
    stepper.StepSeconds(1);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace Platform
