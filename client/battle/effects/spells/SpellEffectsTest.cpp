// The one-stage spell effects against the core's guarantees: when each raises its hits, on whom,
// and its one completion; what they show meanwhile; and how they get by without targets, units or
// templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <typeinfo>

#include "client/battle/effects/AttackEffect.h"
#include "client/battle/effects/EffectFactory.h"
#include "client/battle/effects/EffectTestScene.h"
#include "client/battle/effects/spells/SpellEffects.h"
#include "client/battle/effects/spells/SpellTemplates.h"
#include "client/battle/toolbar/EnemyAnimation.h"
#include "client/ui/animation/TweenAnimation.h"
#include "platform/engine/Node.h"
#include "platform/ui/CanvasGroup.h"

namespace {

using namespace EffectTesting;
using G::Effects::EffectFactory;
using Platform::Vec2;

// Each wait may end up to a frame late (a wait on a tween up to two); the stages in a row add up.
constexpr double Slack = 6 * Frame;
// The bullets land 1.3 s after the start (the launch glow, then their drop); an enemy's generic
// flash ("E0xx" played slowly) lasts 1 s.
constexpr double Bullets = 1.3, EnemyFlash = 1.0;

class SpellEffectsTest : public EffectScene {
protected:
    G::Member* hero = nullptr;
    G::Member* left = nullptr;
    G::Member* right = nullptr;
    // Stands in the enemy team with no unit on the field.
    G::Member* unseen = nullptr;

    void SetUp() override {
        EffectScene::SetUp();
        EnemyAnimation::RegisterTemplates(Platform::Resources::Instance());
        hero = &Hero();
        left = &Foe({-150, 250});
        right = &Foe({150, 250});
        unseen = enemies.AddMember(Monster(G::Element::Dark)).get();
    }
    void TearDown() override {
        EffectTemplates::Register(Platform::Resources::Instance());
        EffectScene::TearDown();
    }

    // A template that exists but holds no animation: for the effects the same as a missing one.
    static void HideTemplate(const std::string& name) {
        Platform::Resources::Instance().AddTemplate(name, [](Platform::Engine&, Platform::Node&) {});
        PoolManager::Pool().UnregisterPrefab(name);
    }

    static Ptr<G::SpellInfo> Active(const std::string& name) { return Spell(name, G::TriggerType::Active); }

    // Plays the spell by its name through the factory; `onHit` sees each hit as it is raised.
    Raised Play(const Ptr<G::AttackAction>& attack, const std::function<void(double)>& during = {},
                const std::function<void()>& onHit = {}) {
        auto controller = std::make_shared<G::AttackAnimationController>(attack);
        if (onHit) controller->Hit.Subscribe([onHit](const G::AttackAnimationController&, const G::AnimationHitEventArgs&) {
            onHit();
        });
        return Record(controller, [&] { EffectFactory::Instance().CreateAttackEffect(controller)->Play(); }, during);
    }

    // The pooled instances of a template now out on the field.
    std::vector<Platform::Node*> InUse(const std::string& name) {
        std::vector<Platform::Node*> out;
        for (TweenAnimation* animation : t.FindAll<TweenAnimation>()) {
            Platform::Node& node = animation->GetNode();
            if (node.Name() == name && node.ActiveInHierarchy() && PoolManager::Pool().IsInUse(node))
                out.push_back(&node);
        }
        return out;
    }

    static Ptr<G::AttackAction> Chain(G::Member& actor, std::vector<std::pair<G::Member*, int>> bounces) {
        auto attack = Attack(actor, Active("ChainFrost"), {});
        for (const auto& [member, priority] : bounces) {
            auto target = std::make_shared<G::Target>(member);
            target->Priority(priority);
            attack->Targets()->TargetList().push_back(target);
        }
        return attack;
    }
};

// Every class of the family in one table: its hits (moments after Play and the members struck, in
// order) and its one completion, by side, with the mends for missing targets, units and templates.
TEST_F(SpellEffectsTest, EachSpellStrikesItsTargetsAndCompletesOnceAtItsMoment) {
    using S = SpellTemplates::Sheet;
    const auto after = [](double opening, const S& sheet) { return opening + sheet.Seconds(); };
    G::Member& h = *hero;
    G::Member& l = *left;
    G::Member& r = *right;
    struct Row {
        const char* name;
        std::function<Ptr<G::AttackAction>()> attack;
        std::vector<G::Member*> struck;
        std::vector<double> hitsAt;
        double doneAt;
        std::function<void()> before = {};
    };
    const auto all = [](double at, size_t n) { return std::vector<double>(n, at); };
    const std::vector<Row> rows = {
        // First: the pool keeps what it once made, so these templates must not have been used yet.
        {"a missing template: the hits come a frame after the opening",
         [&] { return Attack(h, Active("Pyroblast"), {&l, &r}); }, {&l, &r}, all(Launch + Frame, 2), Launch + Frame,
         [] { HideTemplate(SpellTemplates::Pyroblast.name); }},
        {"a missing frost ring and dust keep the chain's pace",
         [&] { return Chain(h, {{&l, 1}}); }, {&l}, {0.7}, 1.0,
         [] {
             HideTemplate(SpellTemplates::FrostRing);
             HideTemplate(SpellTemplates::FrostDust);
         }},
        {"ChainFrost: two bounces reaching one enemy twice, 0.4 s apart",
         [&] { return Chain(h, {{&l, 1}, {&r, 1}, {&l, 2}}); }, {&l, &r, &l}, {0.7, 0.7, 1.1}, 1.4},
        {"ChainFrost: the bounces in ascending order whatever the list's",
         [&] { return Chain(h, {{&r, 2}, {&l, 1}}); }, {&l, &r}, {0.7, 1.1}, 1.4},
        {"ChainFrost by an enemy: one flash per bounce, 0.3 s apart, done with the last flash",
         [&] { return Chain(l, {{&h, 1}, {&h, 2}}); }, {&h, &h}, {Launch, Launch + 0.3}, Launch + 0.3 + 0.6},
        {"BloodSacrifice: the bullets, then every hit", [&] { return Attack(h, Active("BloodSacrifice"), {&l, &r}); },
         {&l, &r}, all(Bullets, 2), Bullets},
        {"IcePath by an enemy: the generic enemy flash", [&] { return Attack(l, Active("IcePath"), {&h}); }, {&h},
         {Launch + EnemyFlash}, Launch + EnemyFlash},
        {"PoisonousBite", [&] { return Attack(h, Active("PoisonousBite"), {&r}); }, {&r}, {Bullets}, Bullets},
        {"SpikeRaid by an enemy", [&] { return Attack(r, Active("SpikeRaid"), {&h}); }, {&h}, {Launch + EnemyFlash},
         Launch + EnemyFlash},
        {"FlyHammer: when the last hammer ends", [&] { return Attack(h, Active("FlyHammer"), {&l, &r}); }, {&l, &r},
         all(after(Bullets, SpellTemplates::FlyHammer), 2), after(Bullets, SpellTemplates::FlyHammer)},
        {"FlyHammer by an enemy", [&] { return Attack(l, Active("FlyHammer"), {&h}); }, {&h}, {Launch + EnemyFlash},
         Launch + EnemyFlash},
        {"GodEclipse", [&] { return Attack(h, Active("GodEclipse"), {&l}); }, {&l},
         {after(Bullets, SpellTemplates::GodEclipse)}, after(Bullets, SpellTemplates::GodEclipse)},
        {"ThunderRun", [&] { return Attack(h, Active("ThunderRun"), {&l, &r}); }, {&l, &r},
         all(after(Launch, SpellTemplates::ThunderRun), 2), after(Launch, SpellTemplates::ThunderRun)},
        {"Pyroblast: one blast on the first target", [&] { return Attack(h, Active("Pyroblast"), {&r, &l}); },
         {&r, &l}, all(after(Launch, SpellTemplates::Pyroblast), 2), after(Launch, SpellTemplates::Pyroblast)},
        {"Petrify", [&] { return Attack(h, Active("Petrify"), {&l, &r}); }, {&l, &r},
         all(after(Rune, SpellTemplates::Petrify), 2), after(Rune, SpellTemplates::Petrify)},
        {"Petrify by an enemy: the hero's routine", [&] { return Attack(l, Active("Petrify"), {&h}); }, {&h},
         {after(Rune, SpellTemplates::Petrify)}, after(Rune, SpellTemplates::Petrify)},
        {"PietyWard on the heroes", [&] { return Attack(h, Active("PietyWard"), {&h}); }, {&h},
         {after(Rune, SpellTemplates::PietyWard)}, after(Rune, SpellTemplates::PietyWard)},
        {"WarCry by an enemy: the hero's routine", [&] { return Attack(r, Active("WarCry"), {&l, &r}); }, {&l, &r},
         all(after(Rune, SpellTemplates::WarCry), 2), after(Rune, SpellTemplates::WarCry)},
        {"SilentArea: right after the rune", [&] { return Attack(h, Active("SilentArea"), {&l, &r}); }, {&l, &r},
         all(Rune, 2), Rune},
        {"SilentArea by an enemy", [&] { return Attack(l, Active("SilentArea"), {&h}); }, {&h},
         {Launch + EnemyFlash}, Launch + EnemyFlash},
        // Mends.
        {"no targets: a frame later, no hit (a hero class)", [&] { return Attack(h, Active("FlyHammer"), {}); }, {},
         {}, Frame},
        {"no targets: a frame later, no hit (a class for both sides)",
         [&] { return Attack(l, Active("WarCry"), {}); }, {}, {}, Frame},
        {"no targets: ChainFrost", [&] { return Chain(h, {}); }, {}, {}, Frame},
        {"no target list at all: Pyroblast reads no first target",
         [&] {
             auto attack = Attack(h, Active("Pyroblast"), {});
             attack->Targets(nullptr);
             return attack;
         },
         {}, {}, Frame},
        {"a first target without a unit: no blast, the hits a frame after the launch",
         [&] { return Attack(h, Active("Pyroblast"), {unseen, &l}); }, {unseen, &l}, all(Launch + Frame, 2),
         Launch + Frame},
        {"a target without a unit: struck with the others, when the last hammer shown ends",
         [&] { return Attack(h, Active("FlyHammer"), {&l, unseen}); }, {&l, unseen},
         all(after(Bullets, SpellTemplates::FlyHammer), 2), after(Bullets, SpellTemplates::FlyHammer)},
        {"ChainFrost on a target without a unit", [&] { return Chain(h, {{unseen, 1}}); }, {unseen}, {0.7}, 1.0},
        {"a caster without a unit: the fixed waits keep their lengths",
         [&] { return Attack(*unseen, Active("PietyWard"), {&l}); }, {&l}, {after(Rune, SpellTemplates::PietyWard)},
         after(Rune, SpellTemplates::PietyWard)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.before) row.before();
        const Raised raised = Play(row.attack());
        ASSERT_EQ(raised.hits.size(), row.hitsAt.size());
        EXPECT_EQ(raised.struck, row.struck);
        for (size_t i = 0; i < raised.hits.size(); ++i) EXPECT_NEAR(raised.hits[i], row.hitsAt[i], Slack) << i;
        ASSERT_EQ(raised.completions.size(), 1u);
        EXPECT_NEAR(raised.completions[0], row.doneAt, Slack);
        if (!raised.hits.empty()) {
            EXPECT_GE(raised.completions[0], raised.hits.back());
        }
        EffectTemplates::Register(Platform::Resources::Instance());
        t.Stepper().StepSeconds(0.6);
    }
}

TEST_F(SpellEffectsTest, ChainFrostSendsOneFrostWaveFromTheCasterPerBounce) {
    auto attack = Chain(*hero, {{left, 1}, {right, 2}});
    std::vector<size_t> rings;
    float grown = 0;
    const Platform::Vec3 caster = Scene().GetPlayer(hero)->GetNode().Position();
    const Raised raised = Play(attack, [&](double) {
        const std::vector<Platform::Node*> out = InUse(SpellTemplates::FrostRing);
        if (rings.empty() || rings.back() != out.size()) {
            rings.push_back(out.size());
            // Each wave starts small and opaque, the reused ring too (it ended grown and faded).
            for (Platform::Node* ring : out) {
                EXPECT_LT(Platform::RectTransform::Of(*ring).sizeDelta().x, 400);
                EXPECT_GT(ring->GetComponent<Platform::Image>()->color.a, 0.9f);
            }
        }
        for (Platform::Node* ring : out) {
            grown = std::max(grown, Platform::RectTransform::Of(*ring).sizeDelta().x);
            EXPECT_NEAR(ring->Position().x, caster.x, 1e-3);
            EXPECT_NEAR(ring->Position().y, caster.y, 1e-3);
        }
    });
    ASSERT_EQ(raised.hits.size(), 2u);
    ASSERT_EQ(raised.completions.size(), 1u);
    // A ring per bounce, each handed back once faded (the second is the first one reused).
    EXPECT_EQ(rings, (std::vector<size_t>{0, 1, 0, 1, 0}));
    // Sampled before each frame, so the last sample may be a frame short of the end.
    EXPECT_NEAR(grown, 1440, 10);
    // The bounces 0.4 s apart, the end 0.3 s after the last.
    EXPECT_NEAR(raised.hits[1] - raised.hits[0], 0.4, 2 * Frame);
    EXPECT_NEAR(raised.completions[0] - raised.hits[1], 0.3, 2 * Frame);
    EXPECT_TRUE(InUse(SpellTemplates::FrostDust).empty());
}

// A generic class cast by a hero drops a bullet per target and strikes them all in one frame once
// the last has landed.
TEST_F(SpellEffectsTest, AGenericSpellDropsABulletPerTargetThenStrikesAllAtOnce) {
    G::Member& third = Foe({0, 420});
    size_t mostBullets = 0;
    const Raised raised = Play(Attack(*hero, Active("PoisonousBite"), {left, right, &third}), [&](double) {
        mostBullets = std::max(mostBullets, InUse("SpellBullet").size());
    });
    EXPECT_EQ(mostBullets, 3u);
    ASSERT_EQ(raised.hits.size(), 3u);
    EXPECT_EQ(raised.hits.front(), raised.hits.back());
    EXPECT_NEAR(raised.hits.front(), Bullets, Slack);
    EXPECT_EQ(raised.struck, (std::vector<G::Member*>{left, right, &third}));
}

// ThunderRun flashes the screen only after its hits; PietyWard and WarCry have hidden the healing
// glow they showed by the time they strike.
TEST_F(SpellEffectsTest, TheOverlaysComeAndGoAroundTheHits) {
    BattleEffectLayer& layer = *Scene().EffectLayer.Get();
    {
        SCOPED_TRACE("ThunderRun");
        float flashAtHit = -1, flashAtEnd = -1;
        auto controller = std::make_shared<G::AttackAnimationController>(Attack(*hero, Active("ThunderRun"), {left}));
        controller->Hit.Subscribe([&](const G::AttackAnimationController&, const G::AnimationHitEventArgs&) {
            flashAtHit = layer.FlashLayer->color.a;
        });
        controller->Completed().Subscribe([&](const G::AnimationController&) { flashAtEnd = layer.FlashLayer->color.a; });
        EffectFactory::Instance().CreateAttackEffect(controller)->Play();
        t.Stepper().StepSeconds(3);
        ASSERT_TRUE(controller->IsCompleted());
        EXPECT_EQ(flashAtHit, 0);
        EXPECT_EQ(flashAtEnd, 1);
    }
    for (const char* spell : {"PietyWard", "WarCry"}) {
        SCOPED_TRACE(spell);
        t.Stepper().StepSeconds(1);
        float glowAtHit = -1;
        Play(Attack(*hero, Active(spell), {hero}), {}, [&] { glowAtHit = layer.HealingLayer->alpha; });
        // Shown in full by the hits and fading from the hits' frame on: 0.3 s later most of the
        // 0.5 s fade is done.
        EXPECT_GT(glowAtHit, 0.9f);
        EXPECT_LT(layer.HealingLayer->alpha, 0.5f);
    }
}

// A class for both sides plays the hero's routine for an enemy: the same template at the same
// point of the layer.
TEST_F(SpellEffectsTest, AnEnemyCastingABothSidesSpellShowsTheHerosPicture) {
    for (G::Member* caster : {hero, left}) {
        SCOPED_TRACE(caster == hero ? "hero" : "enemy");
        std::vector<Platform::Vec3> seen;
        Play(Attack(*caster, Active("Petrify"), {caster == hero ? left : hero}), [&](double) {
            for (Platform::Node* node : InUse(SpellTemplates::Petrify.name)) seen.push_back(node->LocalPosition());
        });
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.front().x, 0);
        EXPECT_EQ(seen.front().y, 223);
        // Handed back before the hits.
        EXPECT_TRUE(InUse(SpellTemplates::Petrify.name).empty());
    }
}

// Every template of the family loads with what its effect touches: an image with a picture, and
// the played length the hits are timed by.
TEST_F(SpellEffectsTest, EveryTemplateLoadsWithWhatItsEffectTouches) {
    ASSERT_EQ(SpellEffects::TemplateNames().size(), 2 + std::size(SpellTemplates::Sheets));
    for (const std::string& name : SpellEffects::TemplateNames()) {
        SCOPED_TRACE(name);
        TweenAnimation* animation = EffectFactory::CreateAnimation(name);
        ASSERT_NE(animation, nullptr);
        auto* image = animation->GetNode().GetComponent<Platform::Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_NE(image->sprite(), nullptr);
    }
    for (const SpellTemplates::Sheet& sheet : SpellTemplates::Sheets) {
        SCOPED_TRACE(sheet.name);
        const Platform::Tween tween = EffectFactory::CreateAnimation(sheet.name)->Play();
        ASSERT_TRUE(tween);
        EXPECT_NEAR(tween.Duration(), sheet.Seconds(), 1e-6);
    }
    for (const char* name : {"ChainFrostEffect", "BloodSacrificeEffect", "IcePathEffect", "PoisonousBiteEffect",
                             "SpikeRaidEffect", "FlyHammerEffect", "GodEclipseEffect", "ThunderRunEffect",
                             "PyroblastEffect", "PetrifyEffect", "PietyWardEffect", "WarCryEffect",
                             "SilentAreaEffect"}) {
        SCOPED_TRACE(name);
        auto controller = std::make_shared<G::AttackAnimationController>(Attack(*hero, Active("x"), {left}));
        // The registry answers the full name of each class.
        const std::string spell = std::string(name).substr(0, std::string(name).size() - 6);
        controller->Attack()->SpellInfo(Active(spell));
        auto effect = EffectFactory::Instance().CreateAttackEffect(controller);
        ASSERT_NE(effect, nullptr);
        const G::Effects::AttackEffect& made = *effect;
        EXPECT_NE(std::string(typeid(made).name()).find(name), std::string::npos);
    }
}

// One frame of a chain of frost: the ring grown half way over the field from the hero.
TEST_F(SpellEffectsTest, ScreenshotOfAChainOfFrost) {
    auto controller = std::make_shared<G::AttackAnimationController>(Chain(*hero, {{left, 1}, {right, 1}}));
    EffectFactory::Instance().CreateAttackEffect(controller)->Play();
    t.Stepper().StepSeconds(Rune + 0.12);
    ASSERT_EQ(InUse(SpellTemplates::FrostRing).size(), 1u);
    t.Screenshot("battle_effect_chain_frost.png");
    t.Stepper().StepSeconds(1);
    EXPECT_TRUE(controller->IsCompleted());
}

}  // namespace
