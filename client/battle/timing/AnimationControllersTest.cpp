// When the completion handles handed to the battle core complete: after their game time or with
// their tween, once, never inside the call that made them, and with no one but the tween holding
// them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "client/battle/timing/DelayAnimationController.h"
#include "client/battle/timing/DestroyAnimationControllerWrapper.h"
#include "client/battle/timing/TweenAnimationController.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/HeadlessStepper.h"
#include "platform/tween/Tweens.h"

namespace {

namespace G = Zentro::Glimmark;

// Each test gets its own stepper and so its own engine time; nothing moves until the test steps
// it.
class AnimationControllersTest : public ::testing::Test {
protected:
    AnimationControllersTest() { Platform::EngineLog::SetEcho(false); }

    // Unscaled time keeps running in slow motion and in a pause, so the measured seconds are real
    // ones.
    double Now() { return stepper.GetEngine().Time().UnscaledTime(); }

    // Subscribes, drops the test's own reference and steps until it completed (bounded); the real
    // seconds from the call to the completion, or -1. `during` runs before each frame.
    double SecondsToComplete(G::Model::Ptr<G::AnimationController> controller, double limit = 20,
                             const std::function<void(double)>& during = {}) {
        const double start = Now();
        // Shared with the handler, so the count stays valid even if a controller that missed the
        // limit completes after this method has returned.
        auto raised = std::make_shared<int>(0);
        EXPECT_FALSE(controller->IsCompleted()) << "completed inside the call";
        controller->Completed().Subscribe([raised](const G::AnimationController&) { ++*raised; });
        // Callers pass a fresh controller straight in, so after the reset below the test holds no
        // owner and only the weak pointer watches its lifetime.
        std::weak_ptr<G::AnimationController> weak = controller;
        controller.reset();
        while (*raised == 0 && Now() - start < limit) {
            // Runs before the step, so a time scale set here already applies to the coming frame.
            if (during) during(Now() - start);
            stepper.Step();
        }
        // Taken before the extra second below, which is there to let a wrong second completion
        // show up and must not count as waiting time.
        const double took = *raised ? Now() - start : -1;
        stepper.StepSeconds(1);
        EXPECT_LE(*raised, 1) << "raised more than once";
        // A controller that timed out may still be held by its running tween, so its release is
        // checked just for completed ones.
        if (*raised) {
            EXPECT_TRUE(weak.expired()) << "nothing should hold a completed controller";
        }
        return took;
    }

    Platform::HeadlessStepper stepper;
};

// Completion falls on a frame, so the tests allow three frames, 0.05 s: a delay of 0.5 s may take
// up to 0.55 s.
constexpr double kFrame = 1.0 / 60;

TEST_F(AnimationControllersTest, ADelayCompletesAfterItsGameTime) {
    struct Case {
        const char* name;
        float delay;
        std::function<void(Platform::Engine&, double)> during;
        double seconds;
    };
    // The last column is real time. At scale 0.2, 0.5 s of game time takes 0.5 / 0.2 = 2.5 s. With
    // the pause, 0.2 s run, 10 s stand still and the remaining 0.3 s follow, 10.5 s in all. The
    // 1e-9 keeps rounding just below 0.2 from starting the pause a frame late.
    const Case cases[] = {
        {"0.5 s, after a gem attack update", 0.5f, {}, 0.5},
        {"0.7 s, after the final attack update", 0.7f, {}, 0.7},
        {"0.2 s, an ally's death", 0.2f, {}, 0.2},
        {"0 s completes in the next frames", 0.0f, {}, 0},
        {"slow motion stretches it five times", 0.5f, [](auto& e, double) { e.SetTimeScale(0.2f); }, 2.5},
        {"paused after 0.2 s for 10 s, it completes 0.3 s after the resume", 0.5f,
         [](auto& e, double t) { e.SetTimeScale(t >= 0.2 - 1e-9 && t < 10.2 ? 0.0f : 1.0f); }, 10.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& engine = stepper.GetEngine();
        const double took = SecondsToComplete(DelayAnimationController::Create(c.delay), 20, [&](double t) {
            if (c.during) c.during(engine, t);
        });
        // The cases share one engine, so a scale left by one would stretch the next.
        engine.SetTimeScale(1);
        // Also catches a timeout, since its -1 lies below every expected time, even that of the 0
        // s case.
        EXPECT_GE(took, c.seconds - 1e-6);
        EXPECT_LE(took, c.seconds + 3 * kFrame);
    }
}

TEST_F(AnimationControllersTest, ADelayWhoseTweenIsKilledNeverCompletesAndIsFreed) {
    auto controller = DelayAnimationController::Create(0.5f);
    bool raised = false;
    controller->Completed().Subscribe([&](const G::AnimationController&) { raised = true; });
    std::weak_ptr<DelayAnimationController> weak = controller;
    // From here the running tween is what keeps the controller alive, so killing the tween must
    // free it.
    controller.reset();
    stepper.StepSeconds(0.2);
    // Killed at 0.2 s of 0.5 s. The result 1 shows that exactly one tween carried this id.
    EXPECT_EQ(Platform::Tweens::Kill(DelayAnimationController::TweenId), 1);
    stepper.StepSeconds(1);
    EXPECT_FALSE(raised);
    EXPECT_TRUE(weak.expired());
}

TEST_F(AnimationControllersTest, ATweenControllerCompletesWithItsTweenAndTakesItsCallbackOver) {
    Platform::Node& node = stepper.GetEngine().CreateNode("Enemy");
    bool earlier = false;
    // This callback is set before the controller is made, and creating the controller displaces
    // it.
    Platform::Tween tween = Platform::Tweens::Scale(node, {2, 2, 2}, 0.3).OnComplete([&] { earlier = true; });
    EXPECT_NEAR(SecondsToComplete(TweenAnimationController::Create(tween)), 0.3, 3 * kFrame);
    EXPECT_FALSE(earlier) << "the controller replaces the tween's completion callback";

    // The caller's own work goes on an inner tween of a sequence; the controller takes the outer one.
    bool inner = false;
    // Appended tweens run one after the other, 0.2 + 0.4 = 0.6 s. The inner callback survives
    // because the controller sets its own on the sequence, not on the tweens inside it.
    Platform::Sequence seq = Platform::Tweens::NewSequence();
    seq.Append(Platform::Tweens::Scale(node, {1, 1, 1}, 0.2).OnComplete([&] { inner = true; }));
    seq.Append(Platform::Tweens::Scale(node, {3, 3, 3}, 0.4));
    EXPECT_NEAR(SecondsToComplete(TweenAnimationController::Create(seq)), 0.6, 3 * kFrame);
    EXPECT_TRUE(inner);
}

TEST_F(AnimationControllersTest, ATweenKilledBeforeItsEndNeverCompletesItsController) {
    Platform::Node& node = stepper.GetEngine().CreateNode("Enemy");
    Platform::Tween tween = Platform::Tweens::Scale(node, {2, 2, 2}, 0.5);
    // The test keeps this reference to the end, so the missing completion comes from the kill and
    // not from a freed controller.
    auto controller = TweenAnimationController::Create(tween);
    bool raised = false;
    controller->Completed().Subscribe([&](const G::AnimationController&) { raised = true; });
    stepper.StepSeconds(0.2);
    tween.Kill();
    // Steps to 1.2 s in all, well past the 0.5 s at which the tween would have ended.
    stepper.StepSeconds(1);
    EXPECT_FALSE(raised);
}

TEST_F(AnimationControllersTest, EachDestroyedGemHasAFreshControllerAndNoPiecesRunning) {
    DestroyAnimationControllerWrapper a, b;
    ASSERT_TRUE(a.Controller());
    // Two wrappers must not share a controller, or completing one gem's destruction would complete
    // the other's too.
    EXPECT_NE(a.Controller(), b.Controller());
    EXPECT_EQ(a.Count, 0);
    EXPECT_FALSE(a.Controller()->IsCompleted());
}

}  // namespace
