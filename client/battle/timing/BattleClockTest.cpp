// The battle clock on the headless stepper: frames, slow motion, nested and unmatched pauses, the
// application's background and wall-clock steps; and the frame drive of the core's gem phase.
#include "client/battle/timing/BattleClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "battle/director/TestBattle.h"
#include "battle/spells/SpellInfo.h"
#include "battle/units/MonsterInfo.h"
#include "battle/units/Stage.h"
#include "battle/units/Team.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/HeadlessStepper.h"

namespace {

namespace G = Zentro::Glimmark;

// MakeClock serves the tests that need a single clock. The table test builds a stepper of its own
// for each case instead, so no engine state passes from one case to the next.
class BattleClockTest : public ::testing::Test {
protected:
    BattleClockTest() { Platform::EngineLog::SetEcho(false); }

    BattleClock& MakeClock() { return stepper.GetEngine().CreateNode("[Timer]").AddComponent<BattleClock>(); }

    Platform::HeadlessStepper stepper;
};

// Frames for `seconds` with the wall clock moving alongside, as on a device (the clock reads the
// time only when a pause begins or ends).
void Live(Platform::HeadlessStepper& s, double seconds) {
    s.StepSeconds(seconds);
    s.AdvanceWallMs(static_cast<int64_t>(seconds * 1000));
}

TEST_F(BattleClockTest, ElapsedCountsScaledFramesAndEachPauseOnce) {
    // `run` drives a new clock from zero, and `seconds` is the total the clock must then show,
    // frames and pauses together.
    struct Case {
        const char* name;
        std::function<void(Platform::HeadlessStepper&, BattleClock&)> run;
        double seconds;
    };
    const Case cases[] = {
        {"frames at time scale 1", [](auto& s, auto&) { Live(s, 2); }, 2},
        {"slow motion adds a fifth",
         [](auto& s, auto&) {
             // Ten seconds of frames at a scale of 0.2 give 10 * 0.2 = 2 s on the clock.
             s.GetEngine().SetTimeScale(0.2f);
             Live(s, 10);
         },
         2},
        {"a paused battle at time scale 0 adds the pause's length",
         [](auto& s, BattleClock& c) {
             // The frames are worth nothing at scale 0, so the whole 30 s must come from the
             // pause, which is measured in real time.
             c.Pause();
             s.GetEngine().SetTimeScale(0);
             Live(s, 30);
             s.GetEngine().SetTimeScale(1);
             c.Resume();
         },
         30},
        {"frames add nothing while a pause is outstanding",
         [](auto& s, BattleClock& c) {
             // The time scale stays at 1 here, unlike in the case above: if frames still counted
             // during a pause, the total would be 60 s, not 30.
             c.Pause();
             Live(s, 30);
             c.Resume();
         },
         30},
        {"nested pauses count once, from the outer pause to its resume",
         [](auto& s, BattleClock& c) {
             c.Pause();
             Live(s, 5);
             // The depth goes 1, 2, 1, 0. The inner pair must neither restart the measurement,
             // which would lose the first 5 s, nor add its own 5 s on top: 5 + 5 + 5 = 15.
             c.Pause();
             Live(s, 5);
             c.Resume();
             Live(s, 5);
             c.Resume();
         },
         15},
        {"an unmatched resume is ignored and the next pause counts",
         [](auto& s, BattleClock& c) {
             // If this Resume took the count to -1, the Pause below would only bring it back to 0
             // and its 2 s would not be measured as a pause. Ignored, it leaves 1 s of frames plus
             // 2 s of pause.
             c.Resume();
             Live(s, 1);
             c.Pause();
             Live(s, 2);
             c.Resume();
         },
         3},
        {"60 s in the background at 1 fps adds 60 s",
         [](auto& s, auto&) {
             // This is the application's pause, which reaches the clock through OnAppPause and not
             // through a call to Pause.
             s.Pause(true);
             s.GetEngine().SetTargetFrameRate(1);
             Live(s, 60);
             s.GetEngine().SetTargetFrameRate(60);
             s.Pause(false);
         },
         60},
        {"a background reported twice is one pause",
         [](auto& s, BattleClock& c) {
             s.Pause(true);
             // Were the second report to nest, the single Pause(false) below would leave the count
             // at 1 and the clock stopped.
             s.Pause(true);
             Live(s, 10);
             s.Pause(false);
             EXPECT_EQ(c.PauseCount(), 0);
         },
         10},
        {"a -1 h wall-clock step during a pause changes nothing",
         [](auto& s, BattleClock& c) {
             c.Pause();
             Live(s, 5);
             // Measured by the wall clock, this pause would come out almost an hour negative.
             s.AdvanceWallMs(-3600 * 1000);
             Live(s, 5);
             c.Resume();
         },
         10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New for each case: the slow motion case, for one, leaves its time scale at 0.2.
        Platform::HeadlessStepper s;
        BattleClock& clock = s.GetEngine().CreateNode("[Timer]").AddComponent<BattleClock>();
        c.run(s, clock);
        EXPECT_NEAR(clock.Elapsed(), c.seconds, 1e-3);
        // Each case must also end with its pauses balanced, since a leftover one would keep later
        // frames from counting.
        EXPECT_EQ(clock.PauseCount(), 0);
    }
}

TEST_F(BattleClockTest, TheBeginOffsetIsCountedAtOnceAndInWholeMilliseconds) {
    BattleClock& clock = MakeClock();
    clock.SetupBeginOffset(0.35f);
    EXPECT_FLOAT_EQ(clock.Elapsed(), 0.35f);
    EXPECT_EQ(clock.ElapsedMilliseconds(), 350) << "not 349 from the float's 0.3499999";
    // Offsets add up: 0.35 s and 11.9956 s make 12.3456 s, and the 0.6 ms at the end is cut off,
    // not rounded up to 12346.
    clock.SetupBeginOffset(12.3456f - 0.35f);
    EXPECT_EQ(clock.ElapsedMilliseconds(), 12345);
}

TEST_F(BattleClockTest, AFrameHandsTheCoreItsWholeMillisecondsOnly) {
    Platform::FrameTime t;
    // Microseconds in, milliseconds out: 16667 / 1000 gives 16, and a frame of 999 gives 0, so
    // very short frames do not move the core at all.
    for (auto [us, ms] : {std::pair{16667, 16}, {16666, 16}, {999, 0}, {200000, 200}, {0, 0}}) {
        t.scaledDeltaUs = us;
        EXPECT_EQ(BattleClock::FrameMilliseconds(t), ms) << us;
    }
}

// Feeds the director the truncated milliseconds of every frame, as the scene does.
class Drive : public Platform::Component {
    GLIM_COMPONENT(Drive)

public:
    // Must be set before the first step, because OnFrame uses it without a null check.
    G::Model::Ptr<G::Director> director;

protected:
    void OnFrame() override { director->Update(BattleClock::FrameMilliseconds(GetEngine().Time())); }
};

G::Model::Ptr<G::MonsterInfo> Unit(const char* name) {
    auto m = std::make_shared<G::MonsterInfo>();
    m->Name(name);
    m->HP(1000);
    m->PhysicsAttack(10);
    m->Spells().push_back(G::SpellInfo::CreateEnemyAttack(G::DamageType::Physics));
    return m;
}

TEST_F(BattleClockTest, ATenSecondGemPhaseLastsAboutTenPointFourSeconds) {
    auto handler = std::make_shared<G::Testing::TestBattleHandler>();
    auto director = G::Testing::TestDirector::Make(handler);
    // In milliseconds of the core's clock. Each 16.67 ms frame hands over only 16, so the phase
    // needs 10000 / 16 = 625 frames, and 625 / 60 is about 10.42 s of real time.
    director->puzzleTime = 10000;
    director->PlayerTeam()->AddMember(Unit("hero"));
    auto stage = std::make_shared<G::Stage>();
    stage->EnemyTeam()->AddMember(Unit("enemy"));
    director->Stages().push_back(stage);
    stepper.GetEngine().CreateNode("Battle").AddComponent<Drive>().director = director;
    director->Action();
    // No frame has been stepped yet: the phase begins inside Action itself, so the time taken next
    // is its true start.
    ASSERT_EQ(handler->Count("BeginPuzzle"), 1);

    const double begin = stepper.GetEngine().Time().UnscaledTime();
    // The limit of 1200 frames, 20 s at 60 fps, makes a phase that never ends fail the check below
    // instead of hanging the test.
    for (int i = 0; i < 1200 && handler->Count("EndPuzzle") == 0; ++i) stepper.Step();
    ASSERT_EQ(handler->Count("EndPuzzle"), 1);
    // 16 ms a frame at 60 fps: 625 frames.
    EXPECT_NEAR(stepper.GetEngine().Time().UnscaledTime() - begin, 10.4, 0.05);
    director->Dispose();
}

}  // namespace
