// The battle effects against the core's guarantees: when each effect raises its hits and its
// completion, each once and never inside Play; which class the factory picks; and the numbers a
// hit or a buff trigger shows.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <typeinfo>

#include "battle/actions/AttachBuffAction.h"
#include "battle/actions/DetachBuffAction.h"
#include "battle/actions/TriggerBuffAction.h"
#include "battle/buffs/BuffInfo.h"
#include "battle/units/AttackDamage.h"
#include "battle/units/BuffDamage.h"
#include "client/battle/effects/BeatenEffect.h"
#include "client/battle/effects/BuffEffect.h"
#include "client/battle/effects/DefaultAttackEffect.h"
#include "client/battle/effects/EffectFactory.h"
#include "client/battle/effects/EffectTestScene.h"
#include "client/battle/effects/EnemyDefaultBeatenEffect.h"
#include "client/battle/effects/EnemyEffect.h"
#include "client/battle/effects/GenericActiveEffect.h"
#include "client/battle/effects/GenericAttackEffect.h"
#include "client/battle/scene/BattleScenes.h"
#include "client/battle/toolbar/EnemyAnimation.h"
#include "client/ui/animation/TweenAnimation.h"
#include "platform/engine/Node.h"
#include "platform/ui/Text.h"

namespace {

using namespace EffectTesting;
using G::Effects::EffectFactory;
using Platform::Vec2;

// A stage of an effect may end up to a frame late; a few stages in a row add up.
constexpr double Slack = 4 * Frame;

// Plays effects through the real factory, each on a fresh controller, and returns what Record saw.
// The templates it swaps out are shared by everything that loads by name, so they must be put
// back.
class EffectsTest : public EffectScene {
protected:
    // One factory serves the whole process, so classes registered by one test stay registered for
    // the tests after it.
    EffectFactory& Factory() { return EffectFactory::Instance(); }

    // A template that exists but holds no animation: for the effects the same as a missing one.
    void HideTemplate(const std::string& name) {
        // The empty template takes over the name, and dropping the pool's prefab makes the next
        // request load it. Instances the pool has already made are not covered, so hide a template
        // before its first use.
        Platform::Resources::Instance().AddTemplate(name, [](Platform::Engine&, Platform::Node&) {});
        PoolManager::Pool().UnregisterPrefab(name);
    }
    void RestoreTemplate(const std::string& name) {
        EffectTemplates::Register(Platform::Resources::Instance());
        PoolManager::Pool().UnregisterPrefab(name);
    }
    // Covers a test that ended between hiding and restoring a template.
    void TearDown() override {
        EffectTemplates::Register(Platform::Resources::Instance());
        EffectScene::TearDown();
    }

    // The effect's pointer is dropped as soon as Play returns, as it is in the two helpers below.
    // An effect that did not stay alive through its own pending waits would never complete here,
    // and Record would run into its limit.
    Raised PlayAttack(const Ptr<G::AttackAction>& attack, const std::function<void(double)>& during = {}) {
        auto controller = std::make_shared<G::AttackAnimationController>(attack);
        return Record(
            controller, [&] { Factory().CreateAttackEffect(controller)->Play(); }, during);
    }
    // A hit's controller is a plain one with no Hit event, so Record can only collect completions
    // from it; the same goes for buffs.
    Raised PlayHit(const Ptr<G::AttackDamage>& damage) {
        auto controller = std::make_shared<G::AnimationController>();
        return Record(controller, [&] { Factory().CreateBeatenEffect(damage, controller)->Play(); });
    }
    Raised PlayBuff(const Ptr<G::BuffAction>& action) {
        auto controller = std::make_shared<G::AnimationController>();
        return Record(controller, [&] { Factory().CreateBuffEffect(action, controller)->Play(); });
    }
    // Sets no amounts; tests about the numbers fill them in afterwards.
    static Ptr<G::AttackDamage> DamageOf(const Ptr<G::AttackAction>& attack, G::Member& target) {
        auto damage = std::make_shared<G::AttackDamage>();
        damage->Attack(attack);
        damage->Target(&target);
        return damage;
    }
    // The action's type alone tells attach, detach and trigger apart; buff and target are set the
    // same way for each.
    template <class Action>
    static Ptr<G::BuffAction> BuffOn(G::Member& target, const std::string& name) {
        auto action = std::make_shared<Action>();
        auto buff = std::make_shared<G::BuffInfo>(1);
        buff->Name(name);
        action->Buff(buff);
        action->Target(&target);
        return action;
    }
};

// Every effect of the framework in one table: the hits it raises (count and moment after Play)
// and its one completion. Moments follow the effects' waits: rune 0.5 s and launch 0.5 s, bullets
// 0.3 s, the enemy attack templates' 6 frames at 14 fps (5/14 s), hits 0.2 s, buffs 0.01 s.
TEST_F(EffectsTest, EachEffectRaisesItsHitsAndCompletesOnceAtItsMoment) {
    // The units are shared by all rows, which run one after another in the same scene.
    G::Member& hero = Hero();
    G::Member& foe = Foe({-120, 250});
    G::Member& boss = Foe({120, 250});
    using T = G::TriggerType;
    using S = G::SpellType;
    using D = G::DamageType;
    // Six frames have five steps between them: 5 / 14 is about 0.36 s.
    const double enemyAnimation = 5.0 / 14;
    struct Row {
        const char* name;
        std::function<Raised()> play;
        size_t hits;
        double hitAt;  // -1: no hit
        double doneAt;
    };
    // The rows hold lambdas, so nothing plays while the table is built. Their order matters: the
    // first needs unused templates and the last destroys a unit.
    const std::vector<Row> rows = {
        // First: the pool keeps what it once made, so these templates must not have been used yet.
        {"enemy attack with its template missing: a frame later",
         [&] {
             HideTemplate("EnemyEffect");
             Raised raised = PlayAttack(Attack(foe, Spell("Claw", T::Default), {&hero}));
             RestoreTemplate("EnemyEffect");
             return raised;
         },
         1, Frame, Frame},
        {"hit with its element template missing",
         [&] {
             // The end stays at 0.2 s, as in the rows whose template is there, so a hit's length
             // does not hang on its animation.
             HideTemplate("Hit3Effect");
             Raised raised = PlayHit(DamageOf(Attack(hero, Spell("Attack", T::Default), {&foe}), foe));
             RestoreTemplate("Hit3Effect");
             return raised;
         },
         0, -1, 0.2},
        {"healing spell without a class: generic, at the dispatcher's next turn",
         [&] { return PlayAttack(Attack(hero, Spell("NoSuchHeal", T::Active, S::Healing), {&hero})); }, 1, Frame,
         Frame},
        {"active damage spell without a class: launch, bullets, all hits",
         [&] {
             // The launch is over at 0.5 + 0.5 = 1.0 s and the bullets fly 0.3 s, so both hits and
             // the end fall at 1.3 s.
             return PlayAttack(Attack(hero, Spell("NoSuchBolt", T::Active), {&foe, &boss}));
         },
         2, 1.3, 1.3},
        {"a member listed twice is struck twice",
         [&] {
             // Targets are counted by entry and not by member, so the same foe yields two hits.
             return PlayAttack(Attack(hero, Spell("NoSuchBolt", T::Active), {&foe, &foe}));
         },
         2, 1.3, 1.3},
        {"enemy default attack, physical: \"EnemyEffect\"",
         [&] { return PlayAttack(Attack(foe, Spell("Claw", T::Default, S::Damage, D::Physics), {&hero})); }, 1,
         enemyAnimation, enemyAnimation},
        {"enemy attack, magic: \"EnemyEffect1\"",
         [&] { return PlayAttack(Attack(foe, Spell("Hex", T::Enemy, S::Damage, D::Magic), {&hero})); }, 1,
         enemyAnimation, enemyAnimation},
        {"enemy casting an active spell: launch, then the enemy attack",
         [&] { return PlayAttack(Attack(foe, Spell("NoSuchBolt", T::Active), {&hero})); }, 1, 1 + enemyAnimation,
         1 + enemyAnimation},
        {"active spell with no targets", [&] { return PlayAttack(Attack(hero, Spell("NoSuchBolt", T::Active), {})); },
         0, -1, Frame},
        {"enemy attack with no targets", [&] { return PlayAttack(Attack(foe, Spell("Claw", T::Default), {})); }, 0, -1,
         Frame},
        {"generic attack with no targets",
         [&] { return PlayAttack(Attack(hero, Spell("NoSuchHeal", T::Active, S::Healing), {})); }, 0, -1, Frame},
        {"hero's default attack: the hit once the new marker has closed, the end after its shake",
         [&] { return PlayAttack(Attack(hero, Spell("Attack", T::Default), {&foe})); }, 1, 0.5, 0.74},
        {"hit of a default attack on an enemy",
         [&] { return PlayHit(DamageOf(Attack(hero, Spell("Attack", T::Default), {&foe}), foe)); }, 0, -1, 0.2},
        {"hit of a healing spell on a hero",
         [&] { return PlayHit(DamageOf(Attack(hero, Spell("NoSuchHeal", T::Active, S::Healing), {&hero}), hero)); }, 0,
         -1, 0.2},
        {"buff attached", [&] { return PlayBuff(BuffOn<G::AttachBuffAction>(foe, "NoSuch")); }, 0, -1, Frame},
        {"buff detached", [&] { return PlayBuff(BuffOn<G::DetachBuffAction>(foe, "NoSuch")); }, 0, -1, Frame},
        {"buff triggered", [&] { return PlayBuff(BuffOn<G::TriggerBuffAction>(foe, "NoSuch")); }, 0, -1, Frame},
        // Last: the boss's unit is gone from here on.
        {"a unit gone mid-effect: its member is still struck",
         [&] {
             // The unit goes after 1.1 s, when the launch is over at 1.0 s and the bullets are
             // still on their way to 1.3 s. The member outlives its unit, and the hit count must
             // stay at two or the battle would lose a strike.
             auto attack = Attack(hero, Spell("NoSuchBolt", T::Active), {&foe, &boss});
             Platform::Ref<BattleEnemy> unit = Scene().GetEnemy(&boss);
             // The callback runs before every frame, so the Alive check keeps the unit from being
             // destroyed a second time.
             return PlayAttack(attack, [&, unit](double at) {
                 if (at > 1.1 && unit.Alive()) t.GetEngine().Destroy(unit->GetNode());
             });
         },
         2, 1.3, 1.3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Raised raised = row.play();
        // A wrong count ends the test here, as later rows would start from a scene in an unknown
        // state.
        ASSERT_EQ(raised.hits.size(), row.hits);
        // Slack is 4 / 60, about 0.067 s, to either side.
        for (double at : raised.hits) EXPECT_NEAR(at, row.hitAt, Slack);
        // Must stop on failure, because the lines below read the first entry. Record steps on for
        // 0.3 s after the first completion, so a second one would be counted too.
        ASSERT_EQ(raised.completions.size(), 1u);
        EXPECT_NEAR(raised.completions[0], row.doneAt, Slack);
        // Needed beside the check above: for a row due after one frame, Slack would also accept a
        // completion at 0 s. The tiny margin absorbs rounding of the clock.
        EXPECT_GE(raised.completions[0], Frame - 1e-6) << "completed in the frame of Play";
        // The same moment is allowed, since many rows strike and complete together, but no hit may
        // come after the end.
        if (!raised.hits.empty()) {
            EXPECT_GE(raised.completions[0], raised.hits.back());
        }
        // Lets leftovers of this row run out before the next one starts.
        t.Stepper().StepSeconds(0.5);
    }
}

// A registered class only for spells of its own name; a hit class of its own keeps a damage
// spell's hits on an enemy from the default beaten effect.
class TestBoltEffect : public G::Effects::GenericActiveEffect {
public:
    using GenericActiveEffect::GenericActiveEffect;
};
// Adds nothing but its own type, which is what the test compares.
class TestBoltBeatenEffect : public G::Effects::BeatenEffect {
public:
    using BeatenEffect::BeatenEffect;
};

// Compares the types the factory returns and never plays the effects, so no time passes. The names
// registered here belong to this test alone, so leaving them in the shared registry does not
// change what other spells get.
TEST_F(EffectsTest, TheFactoryPicksTheClassByTriggerSideAndName) {
    Factory().RegisterAttackEffect(
        "Zentro.Glimmark.Effects.TestBoltEffect",
        [](auto c) -> Ptr<G::Effects::AttackEffect> { return std::make_shared<TestBoltEffect>(std::move(c)); });
    // A spell named "TestBolt" leads to "TestBoltEffect" for the attack and "TestBoltBeatenEffect"
    // for its hits; the two are looked up separately, so a spell may have either one without the
    // other.
    Factory().RegisterBeatenEffect("Zentro.Glimmark.Effects.TestBoltBeatenEffect",
                                   [](auto d, auto c) -> Ptr<G::Effects::BeatenEffect> {
                                       return std::make_shared<TestBoltBeatenEffect>(std::move(d), std::move(c));
                                   });
    G::Member& hero = Hero();
    G::Member& foe = Foe();
    using T = G::TriggerType;
    using S = G::SpellType;
    // Type information cannot be copied, so the rows keep references; the objects last as long as
    // the program.
    struct Row {
        G::Member* actor;
        Ptr<G::SpellInfo> spell;
        const std::type_info& attack;
        const std::type_info& hitOnFoe;
        const std::type_info& hitOnHero;
    };
    // The rows pin the order of choice. The enemy trigger gives the enemy attack even when a hero
    // acts. Without a class, only an active damage spell gets the launch and bullets; healing,
    // support and awakening fall to the plain generic attack. The default beaten effect is for
    // damage spells landing on an enemy, so a heal on a foe and any unnamed hit on a hero get the
    // base class.
    const Row rows[] = {
        // The hero's default attack has a class of its own, an enemy's is the enemy attack.
        {&hero, Spell("Attack", T::Default), typeid(G::Effects::DefaultAttackEffect),
         typeid(G::Effects::EnemyDefaultBeatenEffect), typeid(G::Effects::BeatenEffect)},
        {&foe, Spell("Attack", T::Default), typeid(G::Effects::EnemyEffect),
         typeid(G::Effects::EnemyDefaultBeatenEffect), typeid(G::Effects::BeatenEffect)},
        {&hero, Spell("Whatever", T::Enemy), typeid(G::Effects::EnemyEffect),
         typeid(G::Effects::EnemyDefaultBeatenEffect), typeid(G::Effects::BeatenEffect)},
        {&hero, Spell("TestBolt", T::Active), typeid(TestBoltEffect), typeid(TestBoltBeatenEffect),
         typeid(TestBoltBeatenEffect)},
        {&hero, Spell("NoSuchBolt", T::Active), typeid(G::Effects::GenericActiveEffect),
         typeid(G::Effects::EnemyDefaultBeatenEffect), typeid(G::Effects::BeatenEffect)},
        {&hero, Spell("NoSuchHeal", T::Active, S::Healing), typeid(G::Effects::GenericAttackEffect),
         typeid(G::Effects::BeatenEffect), typeid(G::Effects::BeatenEffect)},
        {&hero, Spell("NoSuchWard", T::Active, S::Support), typeid(G::Effects::GenericAttackEffect),
         typeid(G::Effects::BeatenEffect), typeid(G::Effects::BeatenEffect)},
        {&hero, Spell("NoSuchAwake", T::Awake), typeid(G::Effects::GenericAttackEffect),
         typeid(G::Effects::EnemyDefaultBeatenEffect), typeid(G::Effects::BeatenEffect)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.spell->Name() + " by " + (row.actor == &hero ? "hero" : "foe"));
        // Both units are targets, so one attack serves for a hit on either side.
        auto attack = Attack(*row.actor, row.spell, {&foe, &hero});
        auto controller = std::make_shared<G::AttackAnimationController>(attack);
        // Taken on the object behind the pointer, typeid gives the class really made and not the
        // declared base.
        EXPECT_EQ(typeid(*Factory().CreateAttackEffect(controller)), row.attack);
        // One controller can serve both hits because neither is played.
        auto hit = std::make_shared<G::AnimationController>();
        EXPECT_EQ(typeid(*Factory().CreateBeatenEffect(DamageOf(attack, foe), hit)), row.hitOnFoe);
        EXPECT_EQ(typeid(*Factory().CreateBeatenEffect(DamageOf(attack, hero), hit)), row.hitOnHero);
    }
    // A buff without a class falls back to the base buff effect.
    auto buff = std::make_shared<G::AnimationController>();
    EXPECT_EQ(typeid(*Factory().CreateBuffEffect(BuffOn<G::AttachBuffAction>(foe, "NoSuch"), buff)),
              typeid(G::Effects::BuffEffect));
}

// What a hit shows over its target, by spell kind and damage, and whether the unit shakes.
TEST_F(EffectsTest, HitNumbersFollowTheSpellKind) {
    // The display is worked out from the damage alone, so no effect is played and no frame is
    // stepped.
    G::Member& hero = Hero();
    G::Member& foe = Foe();
    using S = G::SpellType;
    using D = G::DamageType;
    struct Row {
        const char* name;
        S type;
        D damageType;
        bool miss, critical;
        float real, hp, def, energy;
        const char* text;
        bool healing, shownCritical, shake;
    };
    // Amounts are cut and not rounded: 99.9 shows "99" and 12.5 shows "DEF+12". Whether there is
    // damage is decided before the cut, so 0.5 shows "0" and does not count as immune. A critical
    // heal is not shown as critical, and a heal shows one gain only: HP, else DEF, else energy.
    const Row rows[] = {
        {"missed", S::Damage, D::Physics, true, false, 50, 0, 0, 0, "MISS", false, false, false},
        {"99.9 cut towards zero", S::Damage, D::Physics, false, false, 99.9f, 0, 0, 0, "99", false, false, true},
        {"critical", S::Damage, D::Magic, false, true, 120, 0, 0, 0, "120", false, true, true},
        {"0.5 is above 0", S::Damage, D::Physics, false, false, 0.5f, 0, 0, 0, "0", false, false, true},
        {"nothing on a magic spell: immune", S::Damage, D::Magic, false, false, 0, 0, 0, 0, "免疫", false, false, true},
        {"nothing on a spell of no damage type", S::Damage, D::None, false, false, 0, 0, 0, 0, "", false, false, true},
        {"HP first", S::Healing, D::None, false, true, 0, 30.7f, 12, 5, "+30", true, false, false},
        {"DEF when no HP", S::Healing, D::None, false, false, 0, 0, 12.5f, 5, "DEF+12", true, false, false},
        {"energy only when neither", S::Healing, D::None, false, false, 0, 0, 0, 5, "能量+5", true, false, false},
        {"a heal of nothing", S::Healing, D::None, false, false, 0, 0, 0, 0, "", true, false, false},
        {"support shows nothing", S::Support, D::None, false, false, 10, 10, 0, 0, "", false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto attack = Attack(hero, Spell("Any", G::TriggerType::Active, row.type, row.damageType), {&foe});
        // Miss and critical live on the attack's entry for this target, not on the damage, which
        // reaches them through its attack and target.
        auto entry = attack->Targets()->GetTarget(&foe);
        entry->IsHit(!row.miss);
        entry->IsCritical(row.critical);
        auto damage = DamageOf(attack, foe);
        // The real amount is set to include the HP healed. In the row "HP first" both are 30.7,
        // and the heal must still read "+30".
        damage->RealDamage().BaseValue(row.real + row.hp);
        damage->HPHealing().BaseValue(row.hp);
        damage->DEFHealing().BaseValue(row.def);
        damage->EnergyHealing().BaseValue(row.energy);
        const auto shown = G::Effects::BeatenEffect::DisplayOf(*damage);
        EXPECT_EQ(shown.text, row.text);
        EXPECT_EQ(shown.healing, row.healing);
        EXPECT_EQ(shown.critical, row.shownCritical);
        EXPECT_EQ(shown.shake, row.shake);
    }
}

// Unlike a hit of a healing spell, which shows its first gain only, a trigger lists every gain
// there is.
TEST_F(EffectsTest, ABuffTriggerShowsEachGainAsItsOwnNumber) {
    struct Row {
        float real, hp, def, energy;
        std::vector<std::pair<std::string, bool>> numbers;  // text, healing
    };
    // The HP healed is taken off the real amount first: 15 - 5 leaves "10" as damage, followed by
    // "+5" as healing. Amounts of zero give no entry, so a trigger that changed nothing gives an
    // empty list.
    const Row rows[] = {
        {15, 5, 0, 0, {{"10", false}, {"+5", true}}},
        {0, 0, 3.9f, 2, {{"DEF+3", true}, {"能量+2", true}}},
        {0, 0, 0, 0, {}},
    };
    for (const Row& row : rows) {
        G::BuffDamage damage;
        damage.RealDamage().BaseValue(row.real);
        damage.HPHealing().BaseValue(row.hp);
        damage.DEFHealing().BaseValue(row.def);
        damage.EnergyHealing().BaseValue(row.energy);
        std::vector<std::pair<std::string, bool>> got;
        for (const auto& n : G::Effects::BuffEffect::TriggerNumbers(damage)) got.emplace_back(n.text, n.healing);
        // Compares the order as well as the texts.
        EXPECT_EQ(got, row.numbers);
    }
}

// Every template the effects, the effect layer and the scene's enemy deaths load is registered
// by the battle's one registration, and each effect template loads as an animation with its
// pictures (a name without art would play nothing and wait a frame).
TEST_F(EffectsTest, EveryEffectTemplateIsRegisteredWithItsPictures) {
    // Runs the registration the game itself uses, so a template left out of it is noticed here.
    BattleScenes::Register(t.GetEngine());
    std::vector<std::string> names = EffectTemplates::Names();
    // Spelled out by hand on purpose of comparison: a name that fell out of the list would
    // otherwise also fall out of the loops below, and nothing would fail.
    for (const char* name :
         {"Rune", "SpellLaunchEffect", "SpellBullet", "EnemyEffect", "EnemyEffect1", "Hit1Effect", "Hit2Effect",
          "Hit3Effect", "Hit4Effect", "Hit5Effect", "EnemyDead1", "EnemyDead2", "Flashburst1"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    // Pads to three digits: 9 gives "E009" and 10 gives "E010". Names already in the list are
    // merely looked up twice.
    for (int i = 1; i <= 12; ++i) names.push_back(i < 10 ? "E00" + std::to_string(i) : "E0" + std::to_string(i));
    // The damage number is no effect animation, so it joins this copy only; the second loop reads
    // the effect names afresh.
    names.push_back(DamageText::Path);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Platform::Resources::Instance().Contains(name));
    }
    for (const std::string& name : EffectTemplates::Names()) {
        SCOPED_TRACE(name);
        TweenAnimation* animation = EffectFactory::CreateAnimation(name);
        // Stops here on null, as the next line goes through the pointer.
        ASSERT_NE(animation, nullptr);
        // The picture may sit on a child and not on the root.
        auto* image = animation->GetNode().GetComponentInChildren<Platform::Image>(true);
        ASSERT_NE(image, nullptr);
        EXPECT_NE(image->sprite(), nullptr);
    }
    // A name known to neither the pool nor the resources gives null and no empty animation, which
    // is what callers test for.
    EXPECT_EQ(EffectFactory::CreateAnimation("NoSuchEffect"), nullptr);
}

// A hero's active spell on two enemies as the core plays it: the attack effect raises the hits,
// each hit gets its own hit effect and number. The shot is taken while the numbers rise.
TEST_F(EffectsTest, AnAttackShowsItsNumbersOverTheEnemies) {
    // Real unit cards are used in place of the bare units of the other tests, because this scene
    // is photographed.
    G::Member& hero = PlaceUnit(BattleAlly::Path, allies, 1, G::Element::Fire, {0, -380});
    G::Member& left = PlaceUnit(BattleEnemy::Path, enemies, 2, G::Element::Water, {-150, 160});
    G::Member& right = PlaceUnit(BattleEnemy::Path, enemies, 3, G::Element::Nature, {150, 160});
    t.Step(2);

    auto attack = Attack(hero, Spell("NoSuchBolt", G::TriggerType::Active), {&left, &right});
    attack->Targets()->GetTarget(&right)->IsCritical(true);
    auto controller = std::make_shared<G::AttackAnimationController>(attack);
    // Keeps every hit's controller, so that its completion can be checked at the end.
    std::vector<Ptr<G::AnimationController>> hits;
    // The handler refers to locals of this test, so all stepping that can raise a hit has to
    // happen before the test returns.
    controller->Hit.Subscribe([&](const G::AttackAnimationController&, const G::AnimationHitEventArgs& e) {
        auto damage = DamageOf(attack, *e.Target());
        // The half shows the cut once more, on screen: 1234.5 must read "1234".
        damage->RealDamage().BaseValue(e.Target().get() == &left ? 1234.5f : 2468);
        hits.push_back(std::make_shared<G::AnimationController>());
        Factory().CreateBeatenEffect(damage, hits.back())->Play();
    });
    Factory().CreateAttackEffect(controller)->Play();
    // Gives up after 300 frames, 5 s, so a lost hit fails the count below and does not hang the
    // test; the hits are due at about 1.3 s.
    for (int i = 0; i < 300 && hits.size() < 2; ++i) t.Step(1);
    ASSERT_EQ(hits.size(), 2u);
    t.Stepper().StepSeconds(0.2);

    std::vector<std::string> shown;
    // The search also finds numbers lying idle in the pool, so only those in use count as shown.
    for (DamageText* number : t.FindAll<DamageText>())
        if (PoolManager::Pool().IsInUse(number->GetNode())) shown.push_back(number->Text()->text());
    // The search promises no order between the two numbers.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"1234", "2468"}));
    t.Screenshot("battle_effect_attack_numbers.png");
    t.Stepper().StepSeconds(1);
    EXPECT_TRUE(controller->IsCompleted());
    for (const auto& hit : hits) EXPECT_TRUE(hit->IsCompleted());
}

// An enemy's cast flashes the whole layer once or per strike; the flashes go back to the pool, so
// the next cast of the same spell takes them again instead of making new ones.
TEST_F(EffectsTest, AnEnemyCastsFlashesGoBackToThePool) {
    // The flashes of enemy casts are not among the effect templates set up for each test, so they
    // are registered here.
    EnemyAnimation::RegisterTemplates(Platform::Resources::Instance());
    G::Member& foe = Foe();
    G::Member& left = Hero(G::Element::Fire, {-150, -300});
    G::Member& right = Hero(G::Element::Water, {150, -300});
    struct Row {
        const char* spell;
        int32_t hits;
    };
    // The second value becomes the attack's total of hits; "DieoutAxe" with 3 covers the flash per
    // strike.
    for (const Row& row : {Row{"BloodSacrifice", 1}, Row{"OpenFire", 1}, Row{"ChainFrost", 1}, Row{"DieoutAxe", 3}}) {
        SCOPED_TRACE(row.spell);
        // Makes a new attack and controller each time, so the two casts share nothing but the
        // scene and the pool.
        auto cast = [&] {
            auto attack = Attack(foe, Spell(row.spell, G::TriggerType::Active), {&left, &right});
            attack->TotalHit(row.hits);
            return PlayAttack(attack);
        };
        // The first cast may make new flashes. The second that follows gives them time to return
        // to the pool.
        ASSERT_EQ(cast().completions.size(), 1u);
        t.Stepper().StepSeconds(1);
        // Each new object takes the next number, so a throwaway object reads the counter. If it
        // reads N here and the cast makes nothing, the probe after it reads N + 1; a single new
        // flash would make that N + 2.
        const int32_t before = Platform::Object().InstanceId();
        const Raised again = cast();
        EXPECT_EQ(again.completions.size(), 1u);
        // The one object made is the probe below.
        EXPECT_EQ(Platform::Object().InstanceId(), before + 1) << "scene objects made by the second cast";
    }
}

}  // namespace
