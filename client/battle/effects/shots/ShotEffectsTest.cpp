// The projectile and impact spell effects against the core's guarantees: when each strikes which
// member, that it completes once after its last hit (never inside Play), and what it still does
// when a target, a unit, a template or a volley's particles are missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "client/battle/effectlayer/ParticleAutoDestroy.h"
#include "client/battle/effectlayer/ParticleCollision.h"
#include "client/battle/effects/EffectFactory.h"
#include "client/battle/effects/EffectTestScene.h"
#include "client/battle/effects/shots/OpenFireEffect.h"
#include "client/battle/effects/shots/ParticleVolleyEffect.h"
#include "client/battle/effects/shots/ShotEffects.h"
#include "client/battle/effects/shots/SirenSongEffect.h"
#include "client/battle/effects/shots/SnipeEffect.h"
#include "client/battle/effects/shots/StrongShockEffect.h"
#include "client/battle/toolbar/EnemyAnimation.h"
#include "client/ui/animation/FrameAnimation.h"
#include "client/ui/animation/TweenAnimation.h"
#include "platform/engine/Node.h"
#include "platform/media/AudioClip.h"
#include "platform/ui/Collider2D.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/TrailRenderer.h"

namespace {

using namespace EffectTesting;
using G::Effects::EffectFactory;
using G::Effects::ShotVolleyEffect;
using Platform::Vec2;

constexpr double Slack = 4 * Frame;

class ShotEffectsTest : public EffectScene {
protected:
    G::Member* hero = nullptr;

    void SetUp() override {
        EffectScene::SetUp();
        // The enemy casters' flashes, which the battle's registration adds.
        EnemyAnimation::RegisterTemplates(Platform::Resources::Instance());
        hero = &Hero();
    }
    void TearDown() override {
        EffectTemplates::Register(Platform::Resources::Instance());
        EffectScene::TearDown();
    }

    Raised Play(const std::string& spell, std::vector<G::Member*> targets, G::Member* actor = nullptr,
                const std::function<void(double)>& during = {}, double limit = 5) {
        auto attack = Attack(actor ? *actor : *hero, Spell(spell, G::TriggerType::Active), std::move(targets));
        auto controller = std::make_shared<G::AttackAnimationController>(attack);
        // The effect is dropped at once: its routines, flights and handlers keep it alive.
        return Record(
            controller, [&] { EffectFactory::Instance().CreateAttackEffect(controller)->Play(); }, during, limit);
    }

    // A member of the enemy team with no unit on the field.
    G::Member& Ghost() { return *enemies.AddMember(Monster(G::Element::Dark)); }

    // Replaces a template (before its first use: the pool keeps what it made) with `build`.
    void ReplaceTemplate(const std::string& name, std::function<void(Platform::Engine&, Platform::Node&)> build) {
        Platform::Resources::Instance().AddTemplate(name, std::move(build));
        PoolManager::Pool().UnregisterPrefab(name);
    }

    // The shot's flight time from the muzzle to a unit at `at` (canvas units, layer centre).
    static double Flight(Vec2 at) {
        const float dx = at.x - ShotVolleyEffect::MuzzleX, dy = at.y - ShotVolleyEffect::MuzzleY;
        return std::sqrt(dx * dx + dy * dy) / ShotVolleyEffect::ShotSpeed;
    }

    // Instances the pool made of a template: as many as were out at once, the first time.
    static size_t Made(const std::string& name) { return PoolManager::Pool().InstanceCount(name); }

    static void ExpectCompletedOnceAfterTheLastHit(const Raised& raised) {
        ASSERT_EQ(raised.completions.size(), 1u);
        EXPECT_GE(raised.completions[0], Frame - 1e-6) << "completed in the frame of Play";
        if (!raised.hits.empty()) {
            EXPECT_GE(raised.completions[0], *std::max_element(raised.hits.begin(), raised.hits.end()));
        }
    }
};

// Three shots leave 0.2 s apart after the launch and strike at their arrival, the farthest last;
// the last arrival alone completes. Run under the sanitizer build, this also shows the volley
// outliving both its Play and its routine.
TEST_F(ShotEffectsTest, OpenFireStrikesEachTargetOnArrivalAndCompletesFromTheLast) {
    const Vec2 at[] = {{-200, 250}, {250, 150}, {0, 300}};
    G::Member& a = Foe(at[0]);
    G::Member& b = Foe(at[1]);
    G::Member& c = Foe(at[2]);
    const Raised raised = Play("OpenFire", {&a, &b, &c});
    ASSERT_EQ(raised.hits.size(), 3u);
    std::vector<std::pair<double, G::Member*>> expected;
    G::Member* members[] = {&a, &b, &c};
    for (int i = 0; i < 3; ++i) expected.emplace_back(Launch + 0.2 * i + Flight(at[i]), members[i]);
    std::sort(expected.begin(), expected.end(), [](auto& l, auto& r) { return l.first < r.first; });
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(raised.hits[i], expected[i].first, Slack);
        EXPECT_EQ(raised.struck[i], expected[i].second);
    }
    EXPECT_EQ(Made("OpenFire1"), 3u);
    ExpectCompletedOnceAfterTheLastHit(raised);
    EXPECT_NEAR(raised.completions[0], raised.hits.back(), 1e-9) << "from the last arrival";
}

// Each shell is turned to atan2 of its way plus 90 degrees; it flies as its first frame.
TEST_F(ShotEffectsTest, AnOpenFireShellIsTurnedTowardsItsTarget) {
    struct Row {
        Vec2 offset;  // of the target from the muzzle
        float degrees;
    };
    const Row rows[] = {{{300, 0}, 90}, {{0, -300}, 0}, {{-300, 0}, 270}, {{300, -300}, 45}};
    auto attack = Attack(*hero, Spell("OpenFire", G::TriggerType::Active), {});
    auto effect = std::make_shared<G::Effects::OpenFireEffect>(std::make_shared<G::AttackAnimationController>(attack));
    for (const Row& row : rows) {
        G::Member& foe =
            Foe({ShotVolleyEffect::MuzzleX + row.offset.x, ShotVolleyEffect::MuzzleY + row.offset.y});
        TweenAnimation* shell = EffectFactory::CreateAnimation(G::Effects::OpenFireEffect::ShotTemplate);
        ASSERT_NE(shell, nullptr);
        G::Effects::OpenFireEffect::ShootEffect shot(effect, shell, Scene().GetEnemy(&foe), foe.SharedFromThis());
        Platform::Node& node = shell->GetNode();
        EXPECT_EQ(node.Parent(), &Scene().EffectLayer->GetNode());
        EXPECT_NEAR(node.LocalPosition().x, ShotVolleyEffect::MuzzleX, 1e-3);
        EXPECT_NEAR(node.LocalPosition().y, ShotVolleyEffect::MuzzleY, 1e-3);
        const float turned = std::fmod(node.LocalEulerAngles().z + 360, 360.0f);
        EXPECT_NEAR(turned, row.degrees, 0.01) << row.offset.x << ", " << row.offset.y;
        auto* frames = dynamic_cast<FrameAnimation*>(shell);
        ASSERT_NE(frames, nullptr);
        EXPECT_EQ(shell->GetNode().GetComponent<Platform::Image>()->sprite(), frames->orderedFrames().front());
        PoolManager::Pool().Destroy(shell);
    }
}

// A shell goes back to the pool after its burst and flies again as its first frame, not as the
// burst's last one it was left showing.
TEST_F(ShotEffectsTest, APooledShellFliesAgainAsItsFirstFrame) {
    G::Member& foe = Foe({0, 250});
    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use);
        bool looked = false;
        Play("OpenFire", {&foe}, nullptr, [&](double since) {
            if (looked || since < Launch + 0.1) return;
            for (FrameAnimation* shell : t.FindAll<FrameAnimation>())
                if (PoolManager::Pool().IsInUse(shell->GetNode()) &&
                    shell->GetNode().Parent() == &Scene().EffectLayer->GetNode() &&
                    !shell->orderedFrames().empty() && shell->orderedFrames().size() == ShotEffects::ShotFrames) {
                    EXPECT_EQ(shell->GetNode().GetComponent<Platform::Image>()->sprite(),
                              shell->orderedFrames().front());
                    looked = true;
                }
        });
        EXPECT_TRUE(looked);
        t.Stepper().StepSeconds(ShotEffects::ShotBurstSeconds + 0.2);
        EXPECT_EQ(Made(G::Effects::OpenFireEffect::ShotTemplate), 1u);
    }
}

// The core lists a repeated pick as an entry of its own: two shots, two hits, 0.2 s apart.
TEST_F(ShotEffectsTest, RandomShootStrikesAnEnemyPickedTwiceTwice) {
    const Vec2 at{100, 250};
    G::Member& foe = Foe(at);
    G::Member& other = Foe({-150, 250});
    const Raised raised = Play("RandomShoot", {&foe, &other, &foe});
    ASSERT_EQ(raised.hits.size(), 3u);
    EXPECT_EQ(std::count(raised.struck.begin(), raised.struck.end(), &foe), 2);
    std::vector<double> onFoe;
    for (size_t i = 0; i < raised.hits.size(); ++i)
        if (raised.struck[i] == &foe) onFoe.push_back(raised.hits[i]);
    EXPECT_NEAR(onFoe[0], Launch + Flight(at), Slack);
    EXPECT_NEAR(onFoe[1] - onFoe[0], 2 * ShotVolleyEffect::ShotInterval, Slack);
    ExpectCompletedOnceAfterTheLastHit(raised);
    EXPECT_NEAR(raised.completions[0], raised.hits.back(), 1e-9);
    // The completion brightens what the launch darkened.
    t.Stepper().StepSeconds(0.5);
    EXPECT_NEAR(Scene().DarkMask->color.a, 0, 0.01);
}

// The wave strikes in the order it reaches the units, left to right, whatever the list order,
// each once, all within its sweep.
TEST_F(ShotEffectsTest, StrongShockStrikesFromLeftToRightAsTheWavePasses) {
    G::Member& right = Foe({150, 250});
    G::Member& left = Foe({-150, 250});
    G::Member& middle = Foe({0, 250});
    const Raised raised = Play("StrongShock", {&right, &left, &middle});
    ASSERT_EQ(raised.struck, (std::vector<G::Member*>{&left, &middle, &right}));
    EXPECT_GT(raised.hits[0], Launch);
    EXPECT_LT(raised.hits[0] + 0.1, raised.hits[1]);
    EXPECT_LT(raised.hits[1] + 0.1, raised.hits[2]);
    EXPECT_LT(raised.hits[2], Launch + G::Effects::StrongShockEffect::SweepSeconds);
    ExpectCompletedOnceAfterTheLastHit(raised);
    EXPECT_NEAR(raised.completions[0], Launch + G::Effects::StrongShockEffect::SweepSeconds, Slack);
}

// A volley's collisions each show an impact and shake the enemy field; the hits, one per target,
// come only once the volley is over.
TEST_F(ShotEffectsTest, ASirenSongVolleyShowsAnImpactPerCollisionAndStrikesOncePerTargetAfterIt) {
    G::Member& a = Foe({-150, 250});
    G::Member& b = Foe({150, 250});
    bool collided = false;
    double volleyOver = -1;
    Platform::Ref<ParticleAutoDestroy> volley;
    const Raised raised = Play("SirenSong", {&a, &b}, nullptr, [&](double since) {
        if (!volley)
            for (auto* v : t.FindAll<ParticleAutoDestroy>())
                if (PoolManager::Pool().IsInUse(v->GetNode())) volley = v;
        if (volley && !collided) {
            // Its own particles collide where they fall; these five are the test's.
            auto* system = volley->GetNode().GetComponent<Platform::ParticleSystem>();
            system->collision.enabled = false;
            auto* collider = volley->GetNode().GetComponentInChildren<Platform::Collider2D>();
            for (int i = 0; i < 5; ++i)
                system->onParticleCollision.Invoke({{0.5f * static_cast<float>(i) - 1, 2.5f, 0}, collider});
            collided = true;
        }
        if (volley && volleyOver < 0 && !PoolManager::Pool().IsInUse(volley->GetNode())) volleyOver = since;
    });
    ASSERT_TRUE(collided);
    EXPECT_EQ(Made("SirenSong2"), 5u);
    EXPECT_EQ(raised.struck, (std::vector<G::Member*>{&a, &b}));
    ASSERT_EQ(raised.hits.size(), 2u);
    EXPECT_GE(raised.hits[0], volleyOver);
    EXPECT_LE(raised.hits[0], Launch + ShotEffects::VolleyEmitSeconds + ShotEffects::VolleyParticleSeconds + Slack);
    EXPECT_EQ(raised.hits[0], raised.hits[1]);
    ExpectCompletedOnceAfterTheLastHit(raised);
    EXPECT_FALSE(Scene().EffectLayer->EnemyBeatenMask->GetNode().ActiveSelf());
}

// Every class in one table: hits (count, moment, members) and one completion. The mend rows:
// no target, a target without a unit, a missing template and a volley without its particles.
TEST_F(ShotEffectsTest, EachClassStrikesAndCompletesAtItsMomentEvenWithPiecesMissing) {
    G::Member& foe = Foe({-150, 250});
    G::Member& boss = Foe({150, 250});
    G::Member& ghost = Ghost();
    G::Member& enemyCaster = Foe({0, 350});
    G::Member& second = Hero(G::Element::Water, {150, -300});
    const double enemyFlash = 0.6;
    const double sights = 0.5 + G::Effects::SnipeEffect::ConvergeSeconds + G::Effects::SnipeEffect::PulseSeconds;
    struct Row {
        const char* name;
        std::function<Raised()> play;
        std::vector<G::Member*> struck;
        std::vector<double> hitAt;  // in the order struck
        double doneAt;
    };
    const std::vector<Row> rows = {
        {"OpenFire without targets", [&] { return Play("OpenFire", {}); }, {}, {}, Frame},
        {"RandomShoot without targets", [&] { return Play("RandomShoot", {}); }, {}, {}, Frame},
        {"StrongShock without targets", [&] { return Play("StrongShock", {}); }, {}, {}, Frame},
        {"OpenFire at a member without a unit: struck at its shot's departure",
         [&] { return Play("OpenFire", {&ghost, &foe, &ghost}); },
         {&ghost, &ghost, &foe},
         {Launch, Launch + 0.4, Launch + 0.2 + Flight({-150, 250})},
         Launch + 0.2 + Flight({-150, 250})},
        {"RandomShoot at members without units only", [&] { return Play("RandomShoot", {&ghost, &ghost}); },
         {&ghost, &ghost}, {Launch, Launch + 0.2}, Launch + 0.2},
        {"StrongShock: what the wave never passed is struck before the completion",
         [&] { return Play("StrongShock", {&ghost, &foe}); },
         {&foe, &ghost},
         {-1, Launch + G::Effects::StrongShockEffect::SweepSeconds},
         Launch + G::Effects::StrongShockEffect::SweepSeconds},
        {"Snipe: 0.12 s after the sights meet", [&] { return Play("Snipe", {&boss, &foe}); }, {&boss, &foe},
         {sights, sights}, sights},
        {"Snipe at a member without a unit: the same moments",
         [&] { return Play("Snipe", {&ghost}); }, {&ghost}, {sights}, sights},
        {"Starfall: every target once, when the shower is over",
         [&] { return Play("Starfall", {&foe, &boss}); }, {&foe, &boss}, {-1, -1}, -1},
        {"an enemy's OpenFire: a flash and a hit per target, 0.3 s apart",
         [&] { return Play("OpenFire", {hero, &second}, &enemyCaster); },
         {hero, &second},
         {Launch, Launch + 0.3},
         Launch + 0.3 + enemyFlash},
        {"an enemy's RandomShoot", [&] { return Play("RandomShoot", {&second}, &enemyCaster); }, {&second},
         {Launch}, Launch + enemyFlash},
        {"an enemy's Snipe: the generic enemy attack", [&] { return Play("Snipe", {hero}, &enemyCaster); }, {hero},
         {Launch + 1.0}, Launch + 1.0},
        // The pool keeps what it once made: this row comes before the volley's first real use.
        {"a volley without its particle components: next frame after the launch",
         [&] {
             EffectTemplates::Add(Platform::Resources::Instance(),
                                  {"SirenSong1", "Effect/Spark", false, {48, 48}, 18, false});
             PoolManager::Pool().UnregisterPrefab("SirenSong1");
             return Play("SirenSong", {&foe, &boss});
         },
         {&foe, &boss},
         {Launch + Frame, Launch + Frame},
         Launch + Frame},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Raised raised = row.play();
        EXPECT_EQ(raised.struck, row.struck);
        ASSERT_EQ(raised.hits.size(), row.hitAt.size());
        for (size_t i = 0; i < row.hitAt.size(); ++i)
            if (row.hitAt[i] >= 0) {
                EXPECT_NEAR(raised.hits[i], row.hitAt[i], Slack) << i;
            }
        ExpectCompletedOnceAfterTheLastHit(raised);
        if (row.doneAt >= 0) {
            EXPECT_NEAR(raised.completions[0], row.doneAt, Slack);
        }
        t.Stepper().StepSeconds(0.7);
    }
}

// Without its wave StrongShock still strikes every target, in list order, when the sweep would
// have ended.
TEST_F(ShotEffectsTest, StrongShockWithoutItsWaveStrikesAllWhenTheSweepWouldEnd) {
    ReplaceTemplate("StrongShock1", [](Platform::Engine&, Platform::Node&) {});
    G::Member& right = Foe({150, 250});
    G::Member& left = Foe({-150, 250});
    const Raised raised = Play("StrongShock", {&right, &left});
    const double swept = Launch + G::Effects::StrongShockEffect::SweepSeconds;
    EXPECT_EQ(raised.struck, (std::vector<G::Member*>{&right, &left}));
    ASSERT_EQ(raised.hits.size(), 2u);
    for (double at : raised.hits) EXPECT_NEAR(at, swept, Slack);
    ExpectCompletedOnceAfterTheLastHit(raised);
}

// An enemy caster's shots are flashes over the field, one per target.
TEST_F(ShotEffectsTest, AnEnemysShotVolleyFlashesOncePerTarget) {
    G::Member& caster = Foe({0, 300});
    G::Member& second = Hero(G::Element::Water, {150, -300});
    for (const auto& [spell, flash] : {std::pair{"OpenFire", "E004"}, std::pair{"RandomShoot", "E008"}}) {
        SCOPED_TRACE(spell);
        const Raised raised = Play(spell, {hero, &second, hero}, &caster);
        EXPECT_EQ(Made(flash), 3u);
        EXPECT_EQ(raised.struck, (std::vector<G::Member*>{hero, &second, hero}));
        ExpectCompletedOnceAfterTheLastHit(raised);
        t.Stepper().StepSeconds(0.7);
    }
}

// Particles that never die out: after 10 s the volley goes on as if they had (hits, completion),
// and later collisions show nothing any more.
TEST_F(ShotEffectsTest, AVolleyThatNeverDiesOutGoesOnAfterTenSeconds) {
    ReplaceTemplate("Starfall1", [](Platform::Engine& engine, Platform::Node& root) {
        auto& particles = root.AddComponent<Platform::ParticleSystem>();
        particles.main.loop = true;
        particles.main.playOnAwake = false;
        root.AddComponent<FrameAnimation>();
        root.AddComponent<ParticleAutoDestroy>();
        Platform::Node& band = engine.CreateTemplate("Band", &root);
        band.AddComponent<Platform::Collider2D>();
        band.AddComponent<ParticleCollision>().ParticleSystem = particles;
    });
    G::Member& foe = Foe();
    Platform::Ref<ParticleCollision> receiver;
    const Raised raised = Play(
        "Starfall", {&foe}, nullptr,
        [&](double) {
            if (!receiver && !t.FindAll<ParticleCollision>().empty()) receiver = t.FindAll<ParticleCollision>().front();
        },
        13);
    ASSERT_EQ(raised.hits.size(), 1u);
    EXPECT_NEAR(raised.hits[0], Launch + G::Effects::ParticleVolleyEffect::MostSeconds, Slack);
    ExpectCompletedOnceAfterTheLastHit(raised);
    ASSERT_TRUE(receiver);
    EXPECT_FALSE(receiver->CollisionHit.HasSubscribers());
}

// Each template carries what its effect touches, and the sounds the classes play are there.
TEST_F(ShotEffectsTest, EachTemplateCarriesWhatItsEffectTouches) {
    for (const std::string& name : ShotEffects::TemplateNames()) {
        SCOPED_TRACE(name);
        ASSERT_NE(EffectFactory::CreateAnimation(name), nullptr);
    }
    auto take = [](const std::string& name) -> Platform::Node& {
        return EffectFactory::CreateAnimation(name)->GetNode();
    };
    for (const std::string& name : ShotEffects::TemplateNames()) {
        SCOPED_TRACE(name);
        Platform::Node& node = take(name);
        auto* image = node.GetComponent<Platform::Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_NE(image->sprite(), nullptr);
    }
    // Frames that play: the shell's burst and the impacts.
    for (const char* name : {"OpenFire1", "SirenSong2", "Starfall2"}) {
        SCOPED_TRACE(name);
        auto* frames = take(name).GetComponent<FrameAnimation>();
        ASSERT_NE(frames, nullptr);
        frames->Init();
        EXPECT_GE(frames->orderedFrames().size(), 2u);
        EXPECT_TRUE(frames->AutoDestroy);
    }
    // The effect hands these back itself.
    for (const char* name : {"StrongShock1", "Snipe1", "Snipe2"})
        EXPECT_FALSE(take(name).GetComponent<FrameAnimation>()->AutoDestroy) << name;
    Platform::Node& shot = take("RandomShootEffect");
    ASSERT_NE(shot.GetComponent<Platform::TrailRenderer>(), nullptr);
    EXPECT_FALSE(shot.GetComponent<Platform::TrailRenderer>()->autodestruct);
    for (const char* name : {"SirenSong1", "Starfall1"}) {
        SCOPED_TRACE(name);
        Platform::Node& volley = take(name);
        auto* system = volley.GetComponent<Platform::ParticleSystem>();
        ASSERT_NE(system, nullptr);
        EXPECT_TRUE(system->collision.enabled);
        EXPECT_FALSE(system->main.loop);
        EXPECT_NE(volley.GetComponent<ParticleAutoDestroy>(), nullptr);
        auto* receiver = volley.GetComponentInChildren<ParticleCollision>(true);
        ASSERT_NE(receiver, nullptr);
        EXPECT_EQ(receiver->ParticleSystem.Get(), system);
        EXPECT_NE(receiver->GetNode().GetComponent<Platform::Collider2D>(), nullptr);
    }
    for (const char* clip : {"SD_Snipe", "SD_SirenSong1", "SD_Starfall1"})
        EXPECT_NE(ResourceLoader::Load<Platform::AudioClip>(clip), nullptr) << clip;
}

// Screenshots mid-effect: OpenFire's shells on their way, a Starfall shower over the enemies and
// RandomShoot's orbs with their trails.
TEST_F(ShotEffectsTest, ShotsAndAVolleyMidEffectLookRight) {
    G::Member& a = Foe({-180, 220});
    G::Member& b = Foe({40, 300});
    G::Member& c = Foe({200, 200});
    bool shotOne = false, shotTwo = false, shotThree = false;
    Play("OpenFire", {&a, &b, &c}, nullptr, [&](double since) {
        if (!shotOne && since > Launch + 0.55) {
            t.Screenshot("battle_effect_openfire.png");
            shotOne = true;
        }
    });
    Play("Starfall", {&a, &b, &c}, nullptr, [&](double since) {
        if (!shotTwo && since > Launch + 0.5) {
            t.Screenshot("battle_effect_starfall.png");
            shotTwo = true;
        }
    });
    Play("RandomShoot", {&a, &c, &a}, nullptr, [&](double since) {
        if (!shotThree && since > Launch + 0.45) {
            t.Screenshot("battle_effect_randomshoot.png");
            shotThree = true;
        }
    });
    EXPECT_TRUE(shotOne);
    EXPECT_TRUE(shotTwo);
    EXPECT_TRUE(shotThree);
}

}  // namespace
