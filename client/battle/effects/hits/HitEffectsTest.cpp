// The spells' hit effects and the buff effects against the moments the battle core waits for:
// when each shows its number and completes (once, never inside Play), where its pictures stand,
// and that a missing picture or unit leaves those moments alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "battle/actions/AttachBuffAction.h"
#include "battle/actions/DetachBuffAction.h"
#include "battle/actions/TriggerBuffAction.h"
#include "battle/buffs/BuffInfo.h"
#include "battle/units/AttackDamage.h"
#include "battle/units/BuffDamage.h"
#include "client/battle/effectlayer/EffectUtility.h"
#include "client/battle/effects/BeatenEffect.h"
#include "client/battle/effects/BuffEffect.h"
#include "client/battle/effects/EffectFactory.h"
#include "client/battle/effects/EffectTestScene.h"
#include "client/battle/effects/hits/GenericBeatenEffects.h"
#include "client/battle/effects/hits/HitEffects.h"
#include "client/ui/animation/FrameAnimation.h"
#include "client/ui/animation/ScaleEaseAnimation.h"
#include "client/ui/animation/TweenAnimation.h"
#include "platform/engine/Node.h"
#include "platform/ui/CanvasGroup.h"

namespace {

using namespace EffectTesting;
using G::Effects::EffectFactory;
using Platform::Vec2;
using Platform::Vec3;

// A frame either way: the ice path's 0.5625 s must not pass for 0.5 s.
constexpr double Slack = 2.5 * Frame;
// Times count from Play and start at 0, so -1 can't be a real one. It is only assigned, never
// computed, which is why the exact == checks on it hold.
constexpr double None = -1;

// What one play showed. The completions are a list rather than one time, so an effect that
// completes twice, or not at all, is caught by the size.
struct Seen {
    double numberAt = None;
    // How many numbers had risen in the frame the first one was seen; later ones don't add to it.
    size_t numbers = 0;
    std::vector<double> completions;
};

// Plays single effects and reports when their number rose and when they completed. The tests set
// `attacker`, then call PlayHit or PlayBuff; both go through Watch, which steps the scene. Without
// and With wrap such a play to run it on a changed template.
class HitEffectsTest : public EffectScene {
protected:
    EffectFactory& Factory() { return EffectFactory::Instance(); }

    // The templates live in a singleton that outlasts the test, so the standard ones are
    // registered again even if a test stopped between changing a template and restoring it.
    void TearDown() override {
        EffectTemplates::Register(Platform::Resources::Instance());
        EffectScene::TearDown();
    }

    // Plays with the template giving no animation, or built from `look`, then puts it back. The
    // pool must not hold an instance of it yet: it hands out what it once made.
    Seen Without(const std::string& name, const std::function<Seen()>& play) {
        // The name stays registered, but its builder adds nothing to the node, so the effect asks
        // for a template that exists and finds no animation on it.
        Platform::Resources::Instance().AddTemplate(name, [](Platform::Engine&, Platform::Node&) {});
        return Restoring(name, play);
    }
    Seen With(const EffectTemplates::Look& look, const std::function<Seen()>& play) {
        EffectTemplates::Add(Platform::Resources::Instance(), look);
        return Restoring(look.name, play);
    }
    // Expects the changed template to be in place already. The pool has to forget the name twice:
    // before the play, so that it takes up the changed template, and after the standard ones are
    // back, so that later rows aren't given the changed one. `play` must therefore run to its end
    // in between.
    Seen Restoring(const std::string& name, const std::function<Seen()>& play) {
        PoolManager::Pool().UnregisterPrefab(name);
        Seen seen = play();
        EffectTemplates::Register(Platform::Resources::Instance());
        PoolManager::Pool().UnregisterPrefab(name);
        return seen;
    }

    // A number handed back to the pool can still be found in the scene, so only those the pool
    // counts as in use are taken.
    size_t NumbersShown() {
        size_t n = 0;
        for (DamageText* number : t.FindAll<DamageText>())
            if (PoolManager::Pool().IsInUse(number->GetNode())) ++n;
        return n;
    }
    // The instance of the template now out of the pool, if any.
    Platform::Node* Shown(const std::string& name) {
        // Instances handed back wait under this node, so one found there is not on show.
        Platform::Node* recycle = &PoolManager::Pool().Recycle();
        for (TweenAnimation* a : t.FindAll<TweenAnimation>()) {
            Platform::Node& node = a->GetNode();
            // The name is matched by its beginning, so a short one finds longer ones too:
            // "PietyWard" would also find an instance of "PietyWard2". Pass the full template
            // name.
            if (node.Name().rfind(name, 0) == 0 && node.Parent() != recycle && PoolManager::Pool().IsInUse(node))
                return &node;
        }
        return nullptr;
    }

    // Plays the effect and notes the frame its first number rises in (seconds after Play).
    Seen Watch(const Ptr<G::AnimationController>& controller, const std::function<void()>& play,
               const std::function<void(double)>& during = {}) {
        // Numbers already on show are subtracted, so only those raised by this play count.
        const size_t before = NumbersShown();
        Seen seen;
        const Raised raised = Record(controller, play, [&](double at) {
            const size_t now = NumbersShown();
            // Taken once, in the first frame with more numbers than before. With 0 before and 2
            // now, `numbers` is 2 and stays so when they go again.
            if (now > before && seen.numberAt == None) {
                seen.numberAt = at;
                seen.numbers = now - before;
            }
            // Runs every recorded frame, so callers that want a single look keep a flag of their
            // own.
            if (during) during(at);
        });
        seen.completions = raised.completions;
        // Let the numbers go before the next row.
        t.Stepper().StepSeconds(1);
        return seen;
    }
    // Needs `attacker` set, as it is dereferenced here. The attack names the target and the damage
    // names both, the way the factory expects a hit; the effect is then built by the spell's name.
    Seen PlayHit(const std::string& spell, G::Member& target, const std::function<void(double)>& during = {}) {
        auto attack = Attack(*attacker, Spell(spell, G::TriggerType::Active), {&target});
        auto damage = std::make_shared<G::AttackDamage>();
        damage->Attack(attack);
        damage->Target(&target);
        damage->RealDamage().BaseValue(120);
        auto controller = std::make_shared<G::AnimationController>();
        // The test keeps no pointer to the effect once Play returns, so the effect has to stay
        // alive by itself until it completes.
        return Watch(
            controller, [&] { Factory().CreateBeatenEffect(damage, controller)->Play(); }, during);
    }
    // Builds the action of the given kind for a buff known only by its name. `damage` matters to a
    // trigger alone; the other kinds ignore it.
    template <class Action>
    Seen PlayBuff(const std::string& name, G::Member& target, float damage = 0) {
        auto action = std::make_shared<Action>();
        auto buff = std::make_shared<G::BuffInfo>(1);
        buff->Name(name);
        action->Buff(buff);
        action->Target(&target);
        // The branch is dropped at compile time for the other actions, so they need no Damage
        // member.
        if constexpr (std::is_same_v<Action, G::TriggerBuffAction>) {
            auto hurt = std::make_shared<G::BuffDamage>();
            // Damage and healing are both set, which is why the trigger rows expect two numbers:
            // 40 gives 40 of damage and 20 of healing.
            hurt->RealDamage().BaseValue(damage);
            hurt->HPHealing().BaseValue(damage / 2);
            action->Damage(hurt);
        }
        auto controller = std::make_shared<G::AnimationController>();
        return Watch(controller, [&] { Factory().CreateBuffEffect(action, controller)->Play(); });
    }

    // The striking member of PlayHit. Each test that plays a hit sets it first; buff plays don't
    // read it.
    G::Member* attacker = nullptr;
};

// Number then completion for each hit and buff effect, the completion always 0.2 s after the
// number of a hit. The rows that take a template away come first: the pool keeps what it made.
TEST_F(HitEffectsTest, EachEffectShowsItsNumberAndCompletesAtItsMoment) {
    G::Member& hero = Hero();
    G::Member& foe = Foe();
    attacker = &hero;
    // A member whose unit is not on screen.
    Ptr<G::Member> unseen = enemies.AddMember(Monster(G::Element::Dark));
    // The same on the heroes' side, since silent area is played on both sides and must keep its
    // moments without a unit on either.
    Ptr<G::Member> unseenHero = allies.AddMember(Monster(G::Element::Dark));
    using Attach = G::AttachBuffAction;
    using Trigger = G::TriggerBuffAction;
    // One play and the moments it must keep. `numberAt` is None where no number may rise, and
    // `numbers` is then not compared.
    struct Row {
        const char* name;
        std::function<Seen()> play;
        double numberAt;
        double doneAt;
        size_t numbers = 1;
    };
    // The blood sacrifice shows how the times add up. Its drop takes 0.5 s and the steps after it
    // 0.15 + 0.15 + 0.2 + 0.2 = 0.7 s, so the number rises at 1.2 s and the completion follows at
    // 1.4 s. Without the drop the first wait ends on the next frame, leaving 0.7 s plus a frame,
    // and 0.9 s plus a frame. The rows share one scene and one pool, so their order matters.
    const Row rows[] = {
        // Missing content: fixed waits keep their lengths, a wait on the picture's own animation
        // ends on the next frame.
        {"generic hit without its template",
         [&] { return Without("PoisonousBite", [&] { return PlayHit("PoisonousBite", foe); }); },
         1.5, 1.7},
        {"blood sacrifice without its drop",
         [&] { return Without("BloodSacrifice3", [&] { return PlayHit("BloodSacrifice", foe); }); },
         0.7 + Frame, 0.9 + Frame},
        {"resuscitation without its glow",
         [&] { return Without("Resuscitation2", [&] { return PlayHit("Resuscitation", foe); }); },
         Frame, 0.2 + Frame},
        {"war cry without its burst",
         [&] { return Without("WarCry2", [&] { return PlayHit("WarCry", foe); }); },
         0.8, 1.0},
        {"piety ward whose emblem is no scale-ease animation",
         [&] {
             // Gives the emblem a plain picture in place of the scale-ease one. The attach must
             // still take its full 1.0 s.
             return With({"PietyWard2", "Effect/Shield", false, {100, 100}}, [&] {
                 Seen seen = PlayBuff<Attach>("PietyWard", hero);
                 EXPECT_FALSE(Shown("PietyWard2")) << "the other kind is handed back";
                 return seen;
             });
         },
         None, 1.0, 0},
        {"living armour without its emblem",
         [&] { return Without("LivingArmor", [&] { return PlayBuff<Attach>("LivingArmor", hero); }); },
         None, 0.6, 0},
        // A member without a unit: no picture, no number, the completion at its moment.
        {"generic hit on a member off screen", [&] { return PlayHit("IcePath", *unseen); }, None, 0.7625, 0},
        {"blood sacrifice on a member off screen", [&] { return PlayHit("BloodSacrifice", *unseen); }, None,
         0.9 + Frame, 0},
        {"war cry on a member off screen", [&] { return PlayHit("WarCry", *unseen); }, None, 1.0, 0},
        {"silent area on a hero off screen", [&] { return PlayHit("SilentArea", *unseenHero); }, None, 0.7, 0},
        {"living armour trigger on a member off screen", [&] { return PlayBuff<Trigger>("LivingArmor", *unseen, 40); },
         None, 0.6, 0},

        {"poisonous bite on an enemy", [&] { return PlayHit("PoisonousBite", foe); }, 1.5, 1.7},
        {"poisonous bite on a hero: the number alone", [&] { return PlayHit("PoisonousBite", hero); }, 0, 0.2},
        {"ice path waits 0.5625 s", [&] { return PlayHit("IcePath", foe); }, 0.5625, 0.7625},
        {"god eclipse", [&] { return PlayHit("GodEclipse", foe); }, 1, 1.2},
        {"snipe", [&] { return PlayHit("Snipe", foe); }, 0.8, 1.0},
        {"strong shock at once", [&] { return PlayHit("StrongShock", foe); }, 0, 0.2},
        {"silent area on an enemy", [&] { return PlayHit("SilentArea", foe); }, 0.5, 0.7},
        {"silent area on a hero", [&] { return PlayHit("SilentArea", hero); }, 0.5, 0.7},
        {"war cry on an enemy", [&] { return PlayHit("WarCry", foe); }, 0.8, 1.0},
        {"war cry on a hero", [&] { return PlayHit("WarCry", hero); }, 0.8, 1.0},
        {"flash burst", [&] { return PlayHit("Flashburst", foe); }, 0, 0.2},
        {"flying hammer", [&] { return PlayHit("FlyHammer", foe); }, 0, 0.2},
        {"siren song: the number only", [&] { return PlayHit("SirenSong", foe); }, 0, 0.2},
        {"starfall on a hero", [&] { return PlayHit("Starfall", hero); }, 0, 0.2},
        // The glow's 9 frames at 16 fps.
        {"resuscitation on an enemy", [&] { return PlayHit("Resuscitation", foe); }, 0.5, 0.7},
        {"resuscitation on a hero", [&] { return PlayHit("Resuscitation", hero); }, 0.5, 0.7},
        // The drop's 0.5 s, then 0.15 + 0.15 + 0.2 + 0.2 s.
        {"blood sacrifice", [&] { return PlayHit("BloodSacrifice", foe); }, 1.2, 1.4},

        {"light echo attached", [&] { return PlayBuff<Attach>("LightEcho", hero); }, None, 1.0, 0},
        {"light echo's copy attached to a team mate", [&] { return PlayBuff<Attach>("LightEchoHolo", hero); }, None,
         1.0, 0},
        {"light echo triggered: the plain buff", [&] { return PlayBuff<Trigger>("LightEcho", hero, 30); }, 0, 0.01,
         2},
        {"living armour attached", [&] { return PlayBuff<Attach>("LivingArmor", hero); }, None, 0.6, 0},
        {"living armour triggered: its numbers at once", [&] { return PlayBuff<Trigger>("LivingArmor", hero, 40); }, 0,
         0.6, 2},
        {"living armour detached: the plain buff", [&] { return PlayBuff<G::DetachBuffAction>("LivingArmor", hero); },
         None, 0.01, 0},
        {"piety ward attached", [&] { return PlayBuff<Attach>("PietyWard", hero); }, None, 1.0, 0},
        {"piety ward's copy attached", [&] { return PlayBuff<Attach>("PietyWardHolo", hero); }, None, 1.0, 0},
    };
    // The row's name goes into the trace, since the checks below are the same lines for every row.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Seen seen = row.play();
        // Stops here on a wrong count: with an empty list the next line would read past its end,
        // and a second completion is a failure in itself.
        ASSERT_EQ(seen.completions.size(), 1u);
        EXPECT_NEAR(seen.completions[0], row.doneAt, Slack);
        if (row.numberAt == None) {
            EXPECT_EQ(seen.numberAt, None);
        } else {
            // The count is compared only when a number is due. A row that expects one and gets
            // none fails here, as -1 is far from any due time.
            EXPECT_NEAR(seen.numberAt, row.numberAt, Slack);
            EXPECT_EQ(seen.numbers, row.numbers);
        }
    }
}

// A war cry whose burst is of another kind still cries: the number and the completion at 0.8 and
// 1.0 s, the picture handed back at once rather than left standing.
TEST_F(HitEffectsTest, AWarCryBurstOfAnotherKindIsSkipped) {
    G::Member& hero = Hero();
    G::Member& foe = Foe();
    attacker = &hero;
    // Gathers over all the frames, so a burst that shows for a single frame is enough to fail.
    bool shown = false;
    // The look is not a scale-ease animation, the case in which SpringUpAndAway hands the picture
    // back before it waits.
    const Seen seen = With({"WarCry2", "Effect/Burst", false, {100, 100}}, [&] {
        return PlayHit("WarCry", foe, [&](double) { shown = shown || Shown("WarCry2"); });
    });
    EXPECT_FALSE(shown);
    EXPECT_NEAR(seen.numberAt, 0.8, Slack);
    ASSERT_EQ(seen.completions.size(), 1u);
    EXPECT_NEAR(seen.completions[0], 1.0, Slack);
}

// Where the pictures stand and what else a hit touches, looked at while it plays.
TEST_F(HitEffectsTest, ThePicturesStandWhereTheSpellsPutThem) {
    // Both members are placed away from the centre and from each other, so a picture left at the
    // origin or put on the wrong one fails the checks of its place.
    G::Member& hero = Hero(G::Element::Fire, {-150, -300});
    G::Member& foe = Foe({60, 250});
    attacker = &hero;
    BattleUnit& heroUnit = *Scene().GetPlayer(&hero);
    BattleUnit& foeUnit = *Scene().GetEnemy(&foe);
    // The hero's border, off its centre, so the glow's place tells the border from the unit.
    Platform::Node& border = t.GetEngine().CreateNode("Border", &heroUnit.GetNode());
    Platform::RectTransform::Of(border).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {10, -20});
    heroUnit.BorderImage = border.AddComponent<Platform::Image>();
    t.Step(1);
    BattleEffectLayer& layer = *EffectUtility::EffectLayer();
    // Compares x and y only and leaves z out. The tolerance of 0.001 also serves the world
    // positions further down, where an offset is just 0.13.
    auto near = [](Vec3 a, Vec3 b) { return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f; };

    {
        SCOPED_TRACE("poisonous bite: 20 right of and 30 above the enemy, beside it");
        bool looked = false;
        PlayHit("PoisonousBite", foe, [&](double at) {
            Platform::Node* bite = Shown("PoisonousBite");
            // The callback runs every frame, but the place is checked once, in the first frame
            // from 0.1 s on that has the picture. The flag is tested after the play, because
            // checks that never ran would otherwise pass.
            if (looked || at < 0.1 || !bite) return;
            looked = true;
            // Being beside the unit, under the same parent, is what lets the two local positions
            // be compared directly.
            EXPECT_EQ(bite->Parent(), foeUnit.GetNode().Parent());
            const Vec3 u = foeUnit.GetNode().LocalPosition();
            // With the unit at (60, 250) the bite has to stand at (80, 280).
            EXPECT_TRUE(near(bite->LocalPosition(), {u.x + 20, u.y + 30, 0}));
            EXPECT_TRUE(layer.EnemyBeatenMask->GetNode().ActiveSelf());
        });
        EXPECT_TRUE(looked);
        EXPECT_FALSE(layer.EnemyBeatenMask->GetNode().ActiveSelf()) << "the mask goes with the template";
    }
    {
        SCOPED_TRACE("blood sacrifice: the drop 73 above the enemy, then the eye beside it and the circles over it");
        // One flag for each stage looked at, so a stage that never came up fails after the play.
        bool sawDrop = false, sawRest = false, sawGrown = false;
        PlayHit("BloodSacrifice", foe, [&](double at) {
            const Vec3 u = foeUnit.GetNode().LocalPosition();
            if (Platform::Node* drop = Shown("BloodSacrifice3"); drop && !sawDrop) {
                sawDrop = true;
                EXPECT_EQ(drop->Parent(), foeUnit.GetNode().Parent());
                EXPECT_TRUE(near(drop->LocalPosition(), {u.x, u.y + 73, 0}));
            }
            // The drop ends at 0.5 s, the outer circle has grown by 0.8 s.
            if (Platform::Node* outer = Shown("BloodSacrifice5"); outer && at > 0.85 && !sawGrown) {
                sawGrown = true;
                EXPECT_NEAR(outer->LocalScale().x, 1.3f, 1e-3f);
            }
            // The drop is over at 0.5 s, so by 0.58 s the eye and the circles must be out.
            if (at < 0.58 || sawRest) return;
            Platform::Node* eye = Shown("BloodSacrifice1");
            Platform::Node* circle = Shown("BloodSacrifice4");
            Platform::Node* outer = Shown("BloodSacrifice5");
            // ASSERT leaves only this callback, not the test: the play goes on, `sawRest` stays
            // false, and the next frame looks again.
            ASSERT_TRUE(eye && circle && outer);
            sawRest = true;
            EXPECT_EQ(eye->Parent(), foeUnit.GetNode().Parent());
            // The eye shares the unit's parent, so its local position is compared, while the
            // pictures below hang on the layer and have to be compared in world positions.
            EXPECT_TRUE(near(eye->LocalPosition(), u));
            // The light is looked up inside the list, so it is checked for null before it is used.
            for (Platform::Node* onLayer : {circle, outer, Shown("BloodSacrifice2")}) {
                ASSERT_NE(onLayer, nullptr);
                EXPECT_EQ(onLayer->Parent(), &layer.GetNode());
                EXPECT_TRUE(near(onLayer->Position(), foeUnit.GetNode().Position()));
            }
        });
        EXPECT_TRUE(sawDrop && sawRest && sawGrown);
        // PlayHit returns only after the effect has been recorded and a further second has passed,
        // so a picture still on show here was never handed back.
        for (int k = 1; k <= 5; ++k) EXPECT_FALSE(Shown("BloodSacrifice" + std::to_string(k))) << "handed back " << k;
    }
    {
        SCOPED_TRACE("random shoot's hit is \"RandomShot1\"");
        bool seen = false;
        PlayHit("RandomShoot", foe, [&](double) { seen = seen || Shown("RandomShot1"); });
        EXPECT_TRUE(seen);
    }
    {
        SCOPED_TRACE("siren song: no picture at all");
        bool seen = false;
        // Looks for Hit1Effect to Hit5Effect in every frame; once one is seen the flag stays set.
        PlayHit("SirenSong", foe, [&](double) {
            for (int e = 1; e <= 5; ++e) seen = seen || Shown("Hit" + std::to_string(e) + "Effect");
        });
        EXPECT_FALSE(seen);
    }
    {
        // A hero's glow on the layer over its border, 0.13 world units up; an enemy's a child of
        // the unit at its origin.
        const Vec3 b = border.Position();
        // `place` reads the position that suits the parent: the world one for the glow on the
        // layer, the local one for the glow that is a child of its unit.
        struct Glow {
            G::Member* target;
            Platform::Node* parent;
            std::function<Vec3(const Platform::Node&)> place;
            Vec3 at;
        };
        const Glow glows[] = {
            {&hero, &layer.GetNode(), [](const Platform::Node& n) { return n.Position(); }, {b.x, b.y + 0.13f, 0}},
            {&foe, &foeUnit.GetNode(), [](const Platform::Node& n) { return n.LocalPosition(); }, {0, 0, 0}},
        };
        for (const Glow& glow : glows) {
            SCOPED_TRACE(glow.target == &hero ? "resuscitation on a hero" : "resuscitation on an enemy");
            bool looked = false;
            // `glow` is captured by reference, which holds because PlayHit runs the callback to
            // the end within this turn of the loop.
            PlayHit("Resuscitation", *glow.target, [&](double) {
                Platform::Node* node = Shown("Resuscitation2");
                if (looked || !node) return;
                looked = true;
                EXPECT_EQ(node->Parent(), glow.parent);
                EXPECT_TRUE(near(glow.place(*node), glow.at));
            });
            EXPECT_TRUE(looked);
        }
    }
    {
        SCOPED_TRACE("silent area on a hero: the enemies' mask and field all the same");
        bool masked = false, shaken = false;
        // The field's resting place, read before the play; any frame that finds the field
        // elsewhere counts as shaking.
        const Vec3 field = layer.EnemyField->GetNode().LocalPosition();
        PlayHit("SilentArea", hero, [&](double at) {
            // Only the first 0.6 s are looked at, which takes in the number at 0.5 s and ends
            // before the completion at 0.7 s.
            if (at > 0.6) return;
            masked = masked || layer.EnemyBeatenMask->GetNode().ActiveSelf();
            shaken = shaken || !near(layer.EnemyField->GetNode().LocalPosition(), field);
            // Checked in each frame the lock is on show, as it needn't be there from the start.
            if (Platform::Node* lock = Shown("SilentArea2")) {
                EXPECT_EQ(lock->Parent(), &heroUnit.GetNode());
            }
        });
        EXPECT_TRUE(masked);
        EXPECT_TRUE(shaken);
        EXPECT_FALSE(Shown("SilentArea1") || Shown("SilentArea2")) << "both handed back";
    }
    {
        SCOPED_TRACE("war cry and living armour: on the layer at the member");
        // The two pictures pass the same checks and differ only in how they are played: a hit for
        // the war cry, an attached buff for the living armour.
        for (const auto& [spell, picture, isBuff] :
             {std::tuple{"WarCry", "WarCry2", false}, std::tuple{"LivingArmor", "LivingArmor", true}}) {
            bool looked = false;
            auto look = [&, picture = picture](double at) {
                Platform::Node* node = Shown(picture);
                // 0.25 s lies well inside both effects, which complete at 1.0 s and at 0.6 s.
                if (looked || at < 0.25 || !node) return;
                looked = true;
                EXPECT_EQ(node->Parent(), &layer.GetNode());
                EXPECT_TRUE(near(node->Position(), heroUnit.GetNode().Position()));
            };
            if (isBuff) {
                // Built by hand because PlayBuff takes no callback for the frames in between.
                auto action = std::make_shared<G::AttachBuffAction>();
                auto buff = std::make_shared<G::BuffInfo>(1);
                buff->Name(spell);
                action->Buff(buff);
                action->Target(&hero);
                auto controller = std::make_shared<G::AnimationController>();
                Record(
                    controller, [&] { Factory().CreateBuffEffect(action, controller)->Play(); }, look);
            } else {
                PlayHit(spell, hero, look);
            }
            EXPECT_TRUE(looked) << picture;
            EXPECT_FALSE(Shown(picture)) << "handed back";
        }
    }
}

// Every template the hit and buff effects take is registered, loads as an animation with its
// picture, and carries what its effect touches: the fades' image or canvas group, the war cry's
// and the ward's scale-ease animation, the sheets whose lengths set the moments above.
TEST_F(HitEffectsTest, EveryTemplateLoadsWithWhatItsEffectTouches) {
    const std::vector<std::string>& names = HitEffects::TemplateNames();
    const std::vector<std::string>& all = EffectTemplates::Names();
    // Written out by hand, because the loop further down walks TemplateNames itself and wouldn't
    // miss a name that dropped out of it.
    for (const char* name :
         {"BloodSacrifice1", "BloodSacrifice2", "BloodSacrifice3", "BloodSacrifice4", "BloodSacrifice5",
          "Flashburst3", "FlyHammer2", "Resuscitation2", "SilentArea1", "SilentArea2", "WarCry2", "LightEcho3",
          "LivingArmor", "PietyWard2", "ChainFrost3", "Death2", "DieoutAxe2", "GodEclipse2", "IcePath", "OpenFire2",
          "Petrify2", "PoisonousBite", "Pyroblast2", "RandomShot1", "Requiem4", "Snipe", "SpikeRaid", "StrongShock2",
          "TacticalNuke3", "ThunderRun2"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
        EXPECT_NE(std::find(all.begin(), all.end(), name), all.end()) << name;
    }
    // Sheets and their lengths in seconds.
    std::vector<std::pair<std::string, double>> sheets = {
        {"BloodSacrifice3", 0.5}, {"Resuscitation2", 0.5}, {"LightEcho3", 8.0 / 12}, {"IcePath", 8.0 / 12},
        {"PoisonousBite", 1.6}};
    // The generic hits bring their own lengths. They are added after the ones written above, and
    // the search takes the first match, so a name in both lists is held to the written length.
    for (const G::Effects::GenericHit& hit : G::Effects::GenericHits()) {
        // The number has to rise while the picture still plays: the poisonous bite's sheet lasts
        // 1.6 s and its number is due at 1.5 s.
        EXPECT_GT(hit.Seconds(), hit.delay) << hit.templateName << " ends before its number";
        sheets.emplace_back(hit.templateName, hit.Seconds());
    }
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        TweenAnimation* animation = EffectFactory::CreateAnimation(name);
        ASSERT_NE(animation, nullptr);
        Platform::Node& node = animation->GetNode();
        auto* image = node.GetComponent<Platform::Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_NE(image->sprite(), nullptr);
        const bool scaleEase = name == "WarCry2" || name == "PietyWard2";
        // Compared both ways: the two named must be scale-ease animations and no other may be one.
        // The canvas group below is held to BloodSacrifice5 in the same manner.
        EXPECT_EQ(dynamic_cast<ScaleEaseAnimation*>(animation) != nullptr, scaleEase);
        EXPECT_EQ(node.GetComponent<Platform::CanvasGroup>() != nullptr, name == "BloodSacrifice5");
        auto sheet = std::find_if(sheets.begin(), sheets.end(), [&](const auto& s) { return s.first == name; });
        // A template with no listed length has passed its checks here; only the sheets go on.
        if (sheet == sheets.end()) continue;
        auto* frames = dynamic_cast<FrameAnimation*>(animation);
        ASSERT_NE(frames, nullptr);
        // The ordered frames are read only after Init has run.
        frames->Init();
        ASSERT_EQ(frames->orderedFrames().size(), 9u);
        // Nine frames have eight steps between them, so a sheet lasts 8 / fps: 0.5 s at 16 fps,
        // 1.6 s at 5 fps.
        EXPECT_NEAR(8.0 / frames->FramePerSecond, sheet->second, 1e-9);
    }
}

// A pooled picture comes back as it was made, whatever its last effect did to it.
TEST_F(HitEffectsTest, AFadedPictureComesBackVisible) {
    G::Member& hero = Hero();
    G::Member& foe = Foe();
    attacker = &hero;
    // Runs the whole effect, so its pictures have been faded or grown and are back in the pool
    // before they are asked for again.
    PlayHit("BloodSacrifice", foe);
    for (const char* name : {"BloodSacrifice1", "BloodSacrifice2", "BloodSacrifice5"}) {
        SCOPED_TRACE(name);
        TweenAnimation* again = EffectFactory::CreateAnimation(name);
        ASSERT_NE(again, nullptr);
        Platform::Node& node = again->GetNode();
        // Without this the checks below would prove nothing, since a newly made instance is
        // visible anyway.
        EXPECT_EQ(PoolManager::Pool().InstanceCount(name), 1u) << "the one instance, reused";
        EXPECT_FLOAT_EQ(node.GetComponent<Platform::Image>()->color.a, 1);
        // Tells most for BloodSacrifice5, which the effect grows to 1.3.
        EXPECT_FLOAT_EQ(node.LocalScale().x, 1);
        // Only BloodSacrifice5 carries a canvas group; the other two pass on their image's alpha
        // alone.
        if (auto* group = node.GetComponent<Platform::CanvasGroup>()) {
            EXPECT_FLOAT_EQ(group->alpha, 1);
        }
    }
}

// One frame of the blood sacrifice on a real enemy card: the mask gone, the number risen, the eye
// and the light fading.
TEST_F(HitEffectsTest, TheBloodSacrificeMidEffect) {
    // The units come from the ally's and the enemy's own templates here, so the picture shows real
    // cards.
    attacker = &PlaceUnit(BattleAlly::Path, allies, 1, G::Element::Dark, {0, -380});
    G::Member& foe = PlaceUnit(BattleEnemy::Path, enemies, 2, G::Element::Water, {0, 180});
    t.Step(2);
    bool shot = false;
    const Seen seen = PlayHit("BloodSacrifice", foe, [&](double at) {
        // 1.25 s falls between the number at 1.2 s and the completion at 1.4 s. The flag keeps it
        // to one screenshot.
        if (shot || at < 1.25) return;
        shot = true;
        t.Screenshot("battle_effect_blood_sacrifice.png");
    });
    // Fails if the effect was over before 1.25 s and no frame was taken.
    EXPECT_TRUE(shot);
    EXPECT_NEAR(seen.numberAt, 1.2, Slack);
}

}  // namespace
