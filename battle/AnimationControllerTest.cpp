/*
 * Exercises the completion handles of animations the way the view drives them: a test subscribes
 * counting handlers, calls the Raise methods itself and compares the counts. The base handle
 * raises Completed for the first call alone and then drops its handlers. The derived handles add
 * events of their own, Hit and Destroyed, which do not depend on Completed and can be raised
 * repeatedly.
 */
#include "battle/AnimationController.h"

#include <gtest/gtest.h>

#include "battle/AttackAnimationController.h"
#include "battle/DestroyAnimationController.h"

namespace Zentro::Glimmark {
namespace {

TEST(AnimationController, CompletesOnceAndForgetsItsHandlers) {
    AnimationController c;
    EXPECT_FALSE(c.IsCompleted());
    int first = 0, late = 0;
    const AnimationController* sender = nullptr;
    c.Completed().Subscribe([&](const AnimationController& s) {
        ++first;
        sender = &s;
        // The flag is set before the raise, so a handler already sees the animation as completed.
        EXPECT_TRUE(s.IsCompleted());
    });
    c.RaiseCompleted();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(sender, &c);
    // Subscribed between two completions: the second raises nothing.
    c.Completed().Subscribe([&](const AnimationController&) { ++late; });
    c.RaiseCompleted();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(late, 0);
}

TEST(AnimationController, AViewThatMarksItCompletedFirstStillCompletesIt) {
    AnimationController c;
    int calls = 0;
    c.Completed().Subscribe([&](const AnimationController&) { ++calls; });
    c.IsCompleted(true);
    c.RaiseCompleted();
    EXPECT_EQ(calls, 1);
}

TEST(AnimationController, AHandlerSubscribedWhileCompletingIsNotCalled) {
    AnimationController c;
    int inner = 0;
    // The inner handler joins while the raise is running. The event is replaced right after, which
    // discards it, and the second RaiseCompleted returns early.
    c.Completed().Subscribe(
        [&](const AnimationController&) { c.Completed().Subscribe([&](const AnimationController&) { ++inner; }); });
    c.RaiseCompleted();
    c.RaiseCompleted();
    EXPECT_EQ(inner, 0);
}

TEST(AttackAnimationController, HitsReachTheHandlersStillSubscribed) {
    // The attack and its targets are the units' records; only their identity travels here.
    const Model::Ptr<AttackAction> attack;
    const Model::Ptr<Member> target;
    AttackAnimationController c(attack);
    c.RaiseHit(target, 0);  // nobody listens

    std::vector<int32_t> hits;
    c.Hit.Subscribe([&](const AttackAnimationController& s, const AnimationHitEventArgs& e) {
        EXPECT_EQ(&s, &c);
        EXPECT_EQ(e.Attack(), attack);
        EXPECT_EQ(e.Target(), target);
        hits.push_back(e.Hit());
    });
    c.RaiseHit(target, 0);
    c.RaiseCompleted();
    // Completing drops the Completed handlers only; Hit keeps its own, so this impact still
    // arrives.
    c.RaiseHit(target, 1);
    EXPECT_EQ(hits, (std::vector<int32_t>{0, 1}));
}

TEST(DestroyAnimationController, DestroyedIsItsOwnEvent) {
    DestroyAnimationController c;
    // Raised before anyone subscribes, so it is lost: the count below reaches 1, not 2.
    c.RaiseDestroyed();
    int destroyed = 0, completed = 0;
    c.Destroyed.Subscribe([&](const DestroyAnimationController&) { ++destroyed; });
    c.Completed().Subscribe([&](const AnimationController&) { ++completed; });
    c.RaiseDestroyed();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(completed, 0);
    c.RaiseCompleted();
    EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace Zentro::Glimmark
