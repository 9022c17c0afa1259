// The effect layer's overlays and shake, the damage numbers, the text gradient, effect sounds and
// the two particle helpers, on the bare battle scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/battle/effectlayer/EffectUtility.h"
#include "client/battle/effectlayer/Gradient.h"
#include "client/battle/effectlayer/ParticleAutoDestroy.h"
#include "client/battle/effectlayer/ParticleCollision.h"
#include "client/battle/effects/EffectTestScene.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/Node.h"
#include "platform/ui/Collider2D.h"

namespace {

using namespace EffectTesting;
using Platform::Vec2;

class EffectLayerTest : public EffectScene {
protected:
    BattleEffectLayer& Layer() { return *Scene().EffectLayer.Get(); }
    float Alpha(const Platform::Ref<Platform::CanvasGroup>& g) { return g->alpha; }
    bool IsLastChild(const Platform::Node& node) {
        const Platform::Node* parent = node.Parent();
        return parent && &parent->Child(parent->ChildCount() - 1) == &node;
    }
};

TEST_F(EffectLayerTest, AGlowHiddenHalfWayFadesOutFromWhereItGot) {
    Layer().ShowDamageLayer();
    EXPECT_TRUE(IsLastChild(Layer().DamageLayer->GetNode()));
    t.Stepper().StepSeconds(0.1);
    const float reached = Alpha(Layer().DamageLayer);
    EXPECT_GT(reached, 0.2f);
    EXPECT_LT(reached, 0.95f);
    Layer().HideDamageLayer();
    t.Stepper().StepSeconds(0.25);
    EXPECT_GT(Alpha(Layer().DamageLayer), 0.0f);
    EXPECT_LT(Alpha(Layer().DamageLayer), reached);
    t.Stepper().StepSeconds(0.27);
    EXPECT_FLOAT_EQ(Alpha(Layer().DamageLayer), 0.0f);

    // The healing glow: 0.5 s in, on top of the damage glow.
    Layer().ShowHealingLayer();
    EXPECT_TRUE(IsLastChild(Layer().HealingLayer->GetNode()));
    t.Stepper().StepSeconds(0.52);
    EXPECT_FLOAT_EQ(Alpha(Layer().HealingLayer), 1.0f);
}

// Bright phases 0.5 to 1.199 s and dark ones 0.2 to 0.399 s, each after a 0.05 s fade; a second
// show changes nothing (two flickers would cut each other's phases short); the hide is at once.
TEST_F(EffectLayerTest, TheEnemyMaskFlickersInItsPhasesUntilHidden) {
    Platform::Image& mask = *Layer().EnemyBeatenMask.Get();
    EXPECT_FALSE(mask.GetNode().ActiveSelf());
    Layer().ShowEnemyBeatenMask();
    t.Stepper().StepSeconds(0.3);
    Layer().ShowEnemyBeatenMask();
    std::vector<std::pair<bool, double>> phases;  // bright?, seconds at full or none
    bool bright = true;
    double since = Now();
    for (int i = 0; i < 60 * 8; ++i) {
        t.Step(1);
        const float a = mask.color.a;
        if (bright && a <= 0.0f) {
            phases.emplace_back(true, Now() - since);
            bright = false;
            since = Now();
        } else if (!bright && a >= 1.0f) {
            phases.emplace_back(false, Now() - since);
            bright = true;
            since = Now();
        }
    }
    ASSERT_GE(phases.size(), 6u);
    // The first phase began before the second show; the rest are whole phases, fade included.
    for (size_t i = 1; i < phases.size(); ++i) {
        const auto [isBright, seconds] = phases[i];
        SCOPED_TRACE(i);
        if (isBright) {
            EXPECT_GE(seconds, 0.5 - 0.02);
            EXPECT_LE(seconds, 1.2 + 0.05 + 0.02);
        } else {
            EXPECT_GE(seconds, 0.2 - 0.02);
            EXPECT_LE(seconds, 0.4 + 0.05 + 0.02);
        }
    }
    for (int i = 0; i < 200 && mask.color.a < 1.0f; ++i) t.Step(1);
    Layer().HideEnemyBeatenMask();
    EXPECT_FALSE(mask.GetNode().ActiveSelf());
    t.Stepper().StepSeconds(2);
    EXPECT_FALSE(mask.GetNode().ActiveSelf());
}

TEST_F(EffectLayerTest, ANewFieldShakeSnapsTheRunningOneBackFirst) {
    Platform::RectTransform& field = *Layer().EnemyField.Get();
    const Vec2 rest = field.anchoredPosition();
    Layer().ShakeEnemyField(1);
    t.Stepper().StepSeconds(0.2);
    EXPECT_NE(field.anchoredPosition(), rest);
    Layer().ShakeEnemyField(0.4f);
    EXPECT_EQ(field.anchoredPosition(), rest);
    t.Stepper().StepSeconds(0.45);
    EXPECT_EQ(field.anchoredPosition(), rest);
}

TEST_F(EffectLayerTest, TheFlashFadesOutLinearly) {
    Layer().ShowFlashLayer(0.4f);
    EXPECT_FLOAT_EQ(Layer().FlashLayer->color.a, 1.0f);
    EXPECT_TRUE(IsLastChild(Layer().FlashLayer->GetNode()));
    t.Stepper().StepSeconds(0.2);
    EXPECT_NEAR(Layer().FlashLayer->color.a, 0.5f, 0.05f);
    t.Stepper().StepSeconds(0.22);
    EXPECT_FLOAT_EQ(Layer().FlashLayer->color.a, 0.0f);
}

// A normal number lives 0.55 s and ends at its size; a critical one 0.65 s and 1.5 times larger.
// Both rise by their raise and go back to the pool; the text carries its two colours.
TEST_F(EffectLayerTest, DamageNumbersLiveTheirTimeAndGoBackToThePool) {
    for (bool critical : {false, true}) {
        SCOPED_TRACE(critical ? "critical" : "normal");
        DamageText* number = PoolManager::Pool().Instantiate<DamageText>();
        ASSERT_NE(number, nullptr);
        Platform::Node& node = number->GetNode();
        node.SetParent(&Layer().GetNode(), false);
        Platform::RectTransform::Of(node).anchoredPosition({0, 0});
        number->Setup("1234", 40, DamageText::DamageTop, DamageText::DamageBottom, 50);
        ASSERT_NE(number->Text(), nullptr);
        // Its own text, not the template's or another number's.
        EXPECT_EQ(number->Text()->GetNode().Parent(), &node);
        EXPECT_EQ(number->Text()->text(), "1234");
        EXPECT_EQ(number->Text()->fontSize(), 40);
        auto* gradient = number->Text()->GetNode().GetComponent<Gradient>();
        ASSERT_NE(gradient, nullptr);
        EXPECT_EQ(gradient->TopColor, DamageText::DamageTop);
        EXPECT_EQ(gradient->BottomColor, DamageText::DamageBottom);

        const double start = Now();
        number->PlayDamageAnimation(critical);
        Platform::Vec3 lastScale{};
        Vec2 lastPosition{};
        while (PoolManager::Pool().IsInUse(node) && Now() - start < 2) {
            lastScale = node.LocalScale();
            lastPosition = Platform::RectTransform::Of(node).anchoredPosition();
            t.Step(1);
        }
        EXPECT_NEAR(Now() - start, critical ? DamageText::CriticalSeconds : DamageText::NormalSeconds, 0.05);
        EXPECT_NEAR(lastScale.x, critical ? 1.5f : 1.0f, 0.01f);
        EXPECT_NEAR(lastPosition.y, 50, 4);
    }
}

TEST_F(EffectLayerTest, TheGradientColoursGlyphsByHeight) {
    Gradient gradient;
    gradient.TopColor = {1, 1, 0, 1};
    gradient.BottomColor = {1, 0, 0, 1};
    std::vector<Platform::GlyphQuad> quads(2);
    quads[0].rect = {0, 0, 10, 20};    // the lower glyph, y 0 to 20
    quads[1].rect = {10, 20, 10, 20};  // the upper one, y 20 to 40
    gradient.ModifyMesh(quads, {0, 0, 20, 40});
    // Corners: upper two first.
    EXPECT_EQ(quads[0].colors[2], gradient.BottomColor);
    EXPECT_EQ(quads[1].colors[0], gradient.TopColor);
    EXPECT_NEAR(quads[0].colors[0].g, 0.5f, 1e-6f);
    EXPECT_NEAR(quads[1].colors[3].g, 0.5f, 1e-6f);
}

TEST_F(EffectLayerTest, AMissingEffectSoundWarnsOncePerCall) {
    std::vector<std::string> warnings;
    auto id = Platform::EngineLog::MessageReceived().Subscribe(
        [&](Platform::LogType type, const std::string& text, const std::string&) {
            if (type == Platform::LogType::Warning) warnings.push_back(text);
        });
    EffectUtility::PlaySound("SD_RUNE", 0);
    EffectUtility::PlaySound("SD_NoSuchClip", 0);
    EffectUtility::PlaySound("SD_NoSuchClip", 0.5f);
    Platform::EngineLog::MessageReceived().Unsubscribe(id);
    EXPECT_EQ(warnings,
              (std::vector<std::string>{"Can't find audio: SD_NoSuchClip", "Can't find audio: SD_NoSuchClip"}));
}

class ParticleTest : public EffectLayerTest {
protected:
    // A short burst that dies out after its lifetime, pooled under "TestSparks".
    void SetUp() override {
        EffectLayerTest::SetUp();
        Platform::Node& prefab = t.GetEngine().CreateTemplate("TestSparks");
        auto& system = prefab.AddComponent<Platform::ParticleSystem>();
        system.main.loop = false;
        system.main.duration = 0.1f;
        system.main.startLifetime = 0.3f;
        system.emission.burstCount = 5;
        system.emission.rateOverTime = 0;
        system.main.playOnAwake = false;
        prefab.AddComponent<ParticleAutoDestroy>();
        PoolManager::Pool().RegisterPrefab("TestSparks", prefab.AddComponent<ParticleCollision>());
    }
    ParticleAutoDestroy& Take() {
        auto* sparks = PoolManager::Pool().Instantiate<ParticleAutoDestroy>("TestSparks");
        sparks->GetNode().SetParent(&Layer().GetNode(), false);
        sparks->GetNode().GetComponent<Platform::ParticleSystem>()->Play();
        return *sparks;
    }
};

// The first wait ends when the burst has died out and the object went back; the flag that left
// set does not end the next use's wait early.
TEST_F(ParticleTest, WaitForCompletionLastsUntilThisUsesParticlesDie) {
    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use);
        ParticleAutoDestroy& sparks = Take();
        Platform::RoutineHandle wait = sparks.WaitForCompletion();
        const double start = Now();
        t.Step(2);
        EXPECT_TRUE(wait.IsRunning());
        while (wait.IsRunning() && Now() - start < 3) t.Step(1);
        EXPECT_NEAR(Now() - start, 0.4, 0.1);
        EXPECT_TRUE(sparks.IsDestroyed());
        EXPECT_FALSE(PoolManager::Pool().IsInUse(sparks.GetNode()));
    }
    // Used again without a wait: it still goes back by itself once its particles die.
    ParticleAutoDestroy& sparks = Take();
    t.Stepper().StepSeconds(0.6);
    EXPECT_FALSE(PoolManager::Pool().IsInUse(sparks.GetNode()));
}

TEST_F(ParticleTest, CollisionsAreReportedInOrderUpToTheFirstWithoutACollider) {
    ParticleAutoDestroy& sparks = Take();
    auto& receiver = *sparks.GetNode().GetComponent<ParticleCollision>();
    auto& system = *sparks.GetNode().GetComponent<Platform::ParticleSystem>();
    auto& collider = sparks.GetNode().AddComponent<Platform::Collider2D>();
    receiver.ParticleSystem = system;
    receiver.SetEnabled(false);
    receiver.SetEnabled(true);
    auto hit = [&](float x, Platform::Collider2D* c) {
        system.onParticleCollision.Invoke(Platform::ParticleCollisionEvent{{x, 0, 0}, c});
    };
    hit(1, &collider);
    t.Step(1);  // nobody listens: nothing kept for later

    std::vector<float> reported;
    receiver.CollisionHit.Subscribe(
        [&](ParticleCollision& sender, const TEventArgs<Platform::ParticleCollisionEvent>& e) {
            EXPECT_EQ(&sender, &receiver);
            reported.push_back(e.Data.intersection.x);
        });
    hit(2, &collider);
    hit(3, &collider);
    hit(4, nullptr);
    hit(5, &collider);
    t.Step(1);
    EXPECT_EQ(reported, (std::vector<float>{2, 3}));
}

}  // namespace
