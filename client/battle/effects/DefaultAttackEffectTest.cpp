// A hero's default attack with its aim markers, as the scene plays it: one kept effect handed each
// later attack's controller. Hit moments: new markers close in 0.5 s, standing ones move in
// 0.35 s, each hit's shake takes 0.24 s.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "client/battle/effects/AimEffect.h"
#include "client/battle/effects/DefaultAttackEffect.h"
#include "client/battle/effects/EffectFactory.h"
#include "client/battle/effects/EffectTestScene.h"
#include "client/ui/animation/EmptyAnimation.h"
#include "client/ui/animation/TweenAnimation.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

using namespace EffectTesting;
using G::Effects::AimEffect;
using G::Effects::DefaultAttackEffect;
using Platform::Vec2;
using Platform::Vec3;

constexpr double Slack = 4 * Frame;

struct Played {
    Raised raised;
    std::vector<int32_t> numbers;
};

class DefaultAttackTest : public EffectScene {
protected:
    G::Member* hero = nullptr;
    std::vector<G::Member*> foes;
    Ptr<DefaultAttackEffect> effect;

    void SetUp() override {
        EffectScene::SetUp();
        hero = &Hero();
        for (const Vec2 at : {Vec2{-200, 250}, Vec2{0, 250}, Vec2{200, 250}}) foes.push_back(&Foe(at));
    }

    // The kept effect made by the factory for the first attack, then handed each later one.
    Played Play(std::vector<G::Member*> targets, int32_t totalHit, bool withTargets = true) {
        auto attack = Attack(*hero, Spell("Attack", G::TriggerType::Default), targets);
        attack->TotalHit(totalHit);
        if (!withTargets) attack->Targets(nullptr);
        auto controller = std::make_shared<G::AttackAnimationController>(attack);
        auto numbers = std::make_shared<std::vector<int32_t>>();
        controller->Hit.Subscribe([numbers](const G::AttackAnimationController&, const G::AnimationHitEventArgs& e) {
            numbers->push_back(e.Hit());
        });
        if (!effect) {
            effect = std::dynamic_pointer_cast<DefaultAttackEffect>(
                G::Effects::EffectFactory::Instance().CreateAttackEffect(controller));
            EXPECT_NE(effect, nullptr) << "the factory's class for a hero's default attack";
        } else {
            effect->ResetController(controller);
        }
        Played out;
        out.raised = Record(controller, [&] {
            if (effect) effect->Play();
        });
        out.numbers = *numbers;
        return out;
    }

    BattleUnit* UnitOf(G::Member* m) { return Scene().GetEnemy(m); }
    // The markers' targets in list order.
    std::vector<BattleUnit*> Targets() {
        std::vector<BattleUnit*> out;
        for (const auto& aim : effect->AimEffects()) out.push_back(aim->Target());
        return out;
    }
    // Each marker rests over its target at its offset, its brackets closed.
    void ExpectMarkersRest() {
        for (const auto& aim : effect->AimEffects()) {
            ASSERT_NE(aim->Animation(), nullptr);
            ASSERT_NE(aim->Target(), nullptr);
            const Vec3 at = aim->Animation()->GetNode().Position();
            const Vec3 unit = aim->Target()->GetNode().Position();
            EXPECT_NEAR(at.x, unit.x + aim->Offset().x, 1e-3);
            EXPECT_NEAR(at.y, unit.y + aim->Offset().y, 1e-3);
            EXPECT_GE(aim->Offset().x, -0.2f);
            EXPECT_LE(aim->Offset().x, 0.19f + 1e-6f);
            EXPECT_GE(aim->Offset().y, -0.2f);
            EXPECT_LE(aim->Offset().y, 0.19f + 1e-6f);
            const auto images = aim->Animation()->GetNode().GetComponentsInChildren<Platform::Image>(true);
            ASSERT_GE(images.size(), 2u);
            for (size_t i = 0; i < 2; ++i)
                EXPECT_NEAR(Platform::RectTransform::Of(images[i]->GetNode()).anchoredPosition().x, 0, 1e-3);
        }
    }
};

void ExpectAt(const std::vector<double>& got, const std::vector<double>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], Slack) << "raise " << i;
}

// Three hits on two enemies from new markers: every hit strikes both in list order, numbered 0,
// 1, 2; the first once the brackets have closed, each next one a shake and a move later.
TEST_F(DefaultAttackTest, ThreeHitsOnTwoEnemiesStrikeBothPerHitBetweenMarkerMoves) {
    const Played played = Play({foes[0], foes[1]}, 3);
    ExpectAt(played.raised.hits, {0.5, 0.5, 1.09, 1.09, 1.68, 1.68});
    EXPECT_EQ(played.raised.struck,
              (std::vector<G::Member*>{foes[0], foes[1], foes[0], foes[1], foes[0], foes[1]}));
    EXPECT_EQ(played.numbers, (std::vector<int32_t>{0, 0, 1, 1, 2, 2}));
    ExpectAt(played.raised.completions, {1.92});
    EXPECT_EQ(Targets(), (std::vector<BattleUnit*>{UnitOf(foes[0]), UnitOf(foes[1])}));
    ExpectMarkersRest();
}

// The next attacks find markers standing: they move (first hit at 0.35 s), copies are added for
// extra targets and markers beyond the targets go onto the first marker of their unit, then away.
TEST_F(DefaultAttackTest, StandingMarkersAreMovedClonedAndRemovedToFitTheTargets) {
    Play({foes[0], foes[1]}, 1);
    const Ptr<AimEffect> second = effect->AimEffects()[1];

    Played one = Play({foes[2]}, 1);
    ExpectAt(one.raised.hits, {0.35});
    ExpectAt(one.raised.completions, {0.59});
    EXPECT_EQ(Targets(), (std::vector<BattleUnit*>{UnitOf(foes[2])}));
    ExpectMarkersRest();
    EXPECT_EQ(second->Target(), UnitOf(foes[2])) << "the extra marker went onto the first's target";
    EXPECT_EQ(second->Offset(), effect->AimEffects()[0]->Offset()) << "with the first's offset";
    EXPECT_EQ(second->Animation(), nullptr) << "then was handed back";

    const Vec3 standing = effect->AimEffects()[0]->Animation()->GetNode().Position();
    Played three = Play({foes[0], foes[1], foes[2]}, 2);
    ExpectAt(three.raised.hits, {0.35, 0.35, 0.35, 0.94, 0.94, 0.94});
    EXPECT_EQ(Targets(), (std::vector<BattleUnit*>{UnitOf(foes[0]), UnitOf(foes[1]), UnitOf(foes[2])}));
    ExpectMarkersRest();
    EXPECT_EQ(effect->GetAim(UnitOf(foes[1])), effect->AimEffects()[1].get());
    EXPECT_NE(standing.x, effect->AimEffects()[1]->Animation()->GetNode().Position().x)
        << "the copies left the standing marker's place";

    effect->Destroy();
    EXPECT_TRUE(effect->AimEffects().empty());
    EXPECT_EQ(effect->GetAim(UnitOf(foes[0])), nullptr);
}

// Attacks that cannot strike complete a frame after Play, never inside it, and leave standing
// markers where they are.
TEST_F(DefaultAttackTest, AnAttackWithoutHitsOrTargetsCompletesOnTheNextFrame) {
    struct Row {
        const char* name;
        std::vector<G::Member*> targets;
        int32_t totalHit;
        bool withTargets;
    };
    Play({foes[0], foes[1]}, 1);
    const std::vector<Row> rows = {
        {"TotalHit 0", {foes[0]}, 0, true},
        {"TotalHit -1", {foes[0], foes[1], foes[2]}, -1, true},
        {"an empty target list", {}, 3, true},
        {"no target list", {}, 3, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Played played = Play(row.targets, row.totalHit, row.withTargets);
        EXPECT_TRUE(played.raised.hits.empty());
        ExpectAt(played.raised.completions, {Frame});
        EXPECT_EQ(Targets(), (std::vector<BattleUnit*>{UnitOf(foes[0]), UnitOf(foes[1])})) << "the markers stay";
    }
}

// Without the marker template the hits still come, each a frame after its wait, and re-aiming a
// marker without a picture warns.
TEST_F(DefaultAttackTest, WithoutTheMarkerTemplateTheHitsStillComeAndReaimingWarns) {
    Platform::Resources::Instance().AddTemplate(AimEffect::TemplateName, [](Platform::Engine&, Platform::Node&) {});
    PoolManager::Pool().UnregisterPrefab(AimEffect::TemplateName);
    std::vector<std::string> warnings;
    auto id = Platform::EngineLog::MessageReceived().Subscribe(
        [&](Platform::LogType type, const std::string& text, const std::string&) {
            if (type == Platform::LogType::Warning) warnings.push_back(text);
        });
    const Played first = Play({foes[0], foes[1]}, 2);
    const Played next = Play({foes[1]}, 1);
    Platform::EngineLog::MessageReceived().Unsubscribe(id);
    EffectTemplates::Register(Platform::Resources::Instance());

    ExpectAt(first.raised.hits, {Frame, Frame, 2 * Frame, 2 * Frame});
    ExpectAt(first.raised.completions, {3 * Frame});
    ExpectAt(next.raised.hits, {Frame});
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), AimEffect::NoAnimationWarning), 4)
        << "both markers re-aimed for the second hit and again for the next attack";
}

// The scene's one default attack effect: a later default attack moves the standing markers (its
// first hit at 0.35 s, not 0.5 s), and the scene clears them at the end of a round, before an
// enemy's attack and before a hero's active spell.
TEST_F(DefaultAttackTest, TheSceneKeepsOneDefaultAttackAndClearsItsMarkers) {
    const auto markers = [this] {
        int n = 0;
        for (EmptyAnimation* a : t.FindAll<EmptyAnimation>())
            if (a->GetNode().ActiveInHierarchy() && a->GetNode().Find("Left")) ++n;
        return n;
    };
    // The first hit's moment after the scene played the attack; the attack runs to its end.
    const auto play = [this](G::Member& actor, Ptr<G::SpellInfo> spell, std::vector<G::Member*> targets) {
        const double start = Now();
        auto controller = Scene().PlayAttackAnimation(Attack(actor, std::move(spell), std::move(targets)));
        double first = -1;
        controller->Hit.Subscribe([&](const G::AttackAnimationController&, const G::AnimationHitEventArgs&) {
            if (first < 0) first = Now() - start;
        });
        for (int i = 0; i < 600 && !controller->IsCompleted(); ++i) t.Step(1);
        EXPECT_TRUE(controller->IsCompleted());
        return first;
    };
    const auto attack = [] { return Spell("Attack", G::TriggerType::Default); };

    EXPECT_NEAR(play(*hero, attack(), {foes[0], foes[1]}), 0.5, Slack);
    EXPECT_EQ(markers(), 2);
    EXPECT_NEAR(play(*hero, attack(), {foes[2]}), 0.35, Slack) << "the kept effect moved its markers";
    EXPECT_EQ(markers(), 1);
    Scene().OnEndRound();
    EXPECT_EQ(markers(), 0) << "cleared at the end of the round";
    EXPECT_NEAR(play(*hero, attack(), {foes[0]}), 0.5, Slack) << "new markers after the round";

    EXPECT_EQ(markers(), 1);
    play(*foes[1], attack(), {hero});
    EXPECT_EQ(markers(), 0) << "cleared before an enemy's attack";
    play(*hero, attack(), {foes[0], foes[1]});
    EXPECT_EQ(markers(), 2);
    play(*hero, Spell("NoSuchBolt", G::TriggerType::Active), {foes[0]});
    EXPECT_EQ(markers(), 0) << "cleared before a hero's active spell";
}

// The core plays its next action from the last one's completion, and only the kept effect holds
// the controller: each next default attack starts inside the previous one's completion.
TEST_F(DefaultAttackTest, DefaultAttacksStartedFromThePreviousOnesCompletionPlayThrough) {
    std::vector<Ptr<G::AttackAnimationController>> kept;
    Platform::Ref<Battle> scene(Scene());
    std::function<void(int)> next = [&](int left) {
        auto controller = scene->PlayAttackAnimation(
            Attack(*hero, Spell("Attack", G::TriggerType::Default), {foes[left % 3], foes[(left + 1) % 3]}));
        if (left == 0) {
            kept.push_back(controller);
            return;
        }
        controller->Completed().Subscribe([&next, left](const G::AnimationController&) { next(left - 1); });
    };
    next(3);
    for (int i = 0; i < 600 && kept.empty(); ++i) t.Step(1);
    ASSERT_EQ(kept.size(), 1u) << "the last attack began";
    for (int i = 0; i < 120 && !kept[0]->IsCompleted(); ++i) t.Step(1);
    EXPECT_TRUE(kept[0]->IsCompleted());
}

// The markers closing over two enemies, a third of the way in.
TEST_F(DefaultAttackTest, TheMarkersCloseOverTheEnemiesOnScreen) {
    auto attack = Attack(*hero, Spell("Attack", G::TriggerType::Default), {foes[0], foes[2]});
    auto controller = std::make_shared<G::AttackAnimationController>(attack);
    G::Effects::EffectFactory::Instance().CreateAttackEffect(controller)->Play();
    t.Stepper().StepSeconds(0.3);
    t.Screenshot("battle_aim_markers.png");
    t.Stepper().StepSeconds(1);
    EXPECT_TRUE(controller->IsCompleted());
}

}  // namespace
