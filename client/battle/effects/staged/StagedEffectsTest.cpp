// The staged spell effects against the core's guarantees: when each one strikes whom, with which
// hit number, and its one completion after the last hit; what happens without targets, units or
// templates; and the templates they take.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "client/battle/effects/EffectFactory.h"
#include "client/battle/effects/EffectTestScene.h"
#include "client/battle/effects/staged/DieoutAxeEffect.h"
#include "client/battle/effects/staged/StagedEffects.h"
#include "client/battle/toolbar/EnemyAnimation.h"
#include "client/battle/toolbar/ScorchedEarthAnimation.h"
#include "client/ui/animation/TweenAnimation.h"
#include "platform/engine/Node.h"
#include "platform/media/AudioClip.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace {

using namespace EffectTesting;
using G::Effects::EffectFactory;
using Platform::Vec2;

// Each stage may end up to a frame late; the longest effects have five in a row.
constexpr double Slack = 5 * Frame;
// The bullets' drop after the launch.
constexpr double Bullets = 0.3;
// An enemy flash played whole (EnemyAnimation::Play).
constexpr double Flash = 1.0;
// The flash that closes an enemy's DieoutAxe: completion is expected this long after the last hit,
// so four hits 0.3 s apart end 0.9 + 0.6 = 1.5 s after the launch.
constexpr double QuickFlash = 0.6;

// One strike, used both for what a row expects and for what was recorded: the time in seconds, the
// member struck and the hit number carried by the event.
struct Hit {
    double at;
    G::Member* who;
    int32_t number;
};

// Plays whole attacks on the effect scene and collects their hits and completions. Tests may blank
// templates in the shared Resources instance, so whatever they hide has to be put back before
// another play needs it.
class StagedEffectsTest : public EffectScene {
protected:
    // A template that exists but holds no animation: for the effects the same as a missing one.
    static void HideTemplate(const std::string& name) {
        Platform::Resources::Instance().AddTemplate(name, [](Platform::Engine&, Platform::Node&) {});
        // The pool may still hold a prefab made from the former template; without dropping it, the
        // next take could bring back the real animation and nothing would be missing.
        PoolManager::Pool().UnregisterPrefab(name);
    }
    void SetUp() override {
        EffectScene::SetUp();
        // The enemy casts' flashes.
        EnemyAnimation::RegisterTemplates(Platform::Resources::Instance());
    }
    void TearDown() override {
        // Puts back any template a test blanked, while the scene is still up, so that nothing
        // hidden here reaches the next test through the shared instance.
        EffectTemplates::Register(Platform::Resources::Instance());
        EffectScene::TearDown();
    }

    struct Played {
        std::vector<Hit> hits;
        // A list and not a single time, so that a second completion shows up as a wrong count.
        std::vector<double> completions;
    };
    // Plays one attack to its end and returns its hits with times, targets and numbers. The
    // optional callback gets the running time during the play, for looking at the field midway.
    Played Play(const Ptr<G::AttackAction>& attack, const std::function<void(double)>& during = {}) {
        auto controller = std::make_shared<G::AttackAnimationController>(attack);
        std::vector<int32_t> numbers;
        // Record reports when and whom, but the hit number is taken from the event here.
        // Subscribing before the play starts ensures that no early hit is missed.
        controller->Hit.Subscribe([&numbers](const G::AttackAnimationController&, const G::AnimationHitEventArgs& e) {
            numbers.push_back(e.Hit());
        });
        const Raised raised = Record(
            controller, [&] { EffectFactory::Instance().CreateAttackEffect(controller)->Play(); }, during);
        Played played{{}, raised.completions};
        // The two records are joined by position: the i-th number belongs to the i-th recorded
        // hit, as both come from the same events in the same order.
        for (size_t i = 0; i < raised.hits.size(); ++i)
            played.hits.push_back({raised.hits[i], raised.struck[i], numbers[i]});
        return played;
    }
    static Ptr<G::SpellInfo> Active(const std::string& name, G::SpellType type = G::SpellType::Damage) {
        return Spell(name, G::TriggerType::Active, type);
    }
    // A member whose unit is not on the field.
    G::Member& Unseen(G::Team& team) { return *team.AddMember(Monster(G::Element::Dark)); }
};

// Every staged class, both sides, and the faults they mend, in one table: whom each hit strikes,
// with which number and when, and the one completion, never before the last hit. Times follow
// the effects' stages and the templates' own lengths (StagedEffects.h).
TEST_F(StagedEffectsTest, EachStagedEffectStrikesItsTargetsAtItsMomentsAndCompletesOnceAfterTheLast) {
    G::Member& hero = Hero();
    G::Member& ally = Hero(G::Element::Water, {150, -300});
    G::Member& foe = Foe({-150, 250});
    G::Member& boss = Foe({150, 250});
    // Belongs to the enemy team but has no unit on the field, so effects can strike it but have
    // nowhere to show a picture.
    G::Member& ghost = Unseen(enemies);
    // The gap between paced hits for TotalHit 4. For another count the gap is PacedSeconds divided
    // by that count, so the row with TotalHit 2 expects its paced hit at 2 * d4.
    const double d4 = G::Effects::DieoutAxeEffect::PacedSeconds / 4;
    const double axe = Launch + Bullets + StagedEffects::DieoutAxe1Seconds;
    // The two fixed waits of the hero's routine, marks and then bombs, add up to 0.7 s after the
    // launch.
    const double nuke = Launch + 0.3 + 0.4;
    // The attack is a function so that each one is built only when its row is played. Hide comes
    // last and has a default, so rows that keep their templates can leave it out.
    struct Row {
        const char* name;
        std::function<Ptr<G::AttackAction>()> attack;
        std::vector<Hit> hits;
        double doneAt;
        // Templates missing for this row.
        std::vector<std::string> hide = {};
    };
    // Sets the hit count on a finished attack and hands it back, so a row can stay a single
    // expression.
    auto withHits = [](Ptr<G::AttackAction> attack, int32_t hits) {
        attack->TotalHit(hits);
        return attack;
    };
    // On the hero's side, DieoutAxe with TotalHit n gives n - 1 paced hits on the first target,
    // numbered from 0, and then one closing hit on every target, numbered 0 again: 4 gives three
    // paced hits, 2 gives one, 1 and 0 give none. An enemy's cast gives n hits on the first target
    // and no closing one. Where a template or unit is missing, the expected times shrink to the
    // fixed waits: Requiem lands 0.8 s after the rune instead of 0.2 + 0.8 = 1 s.
    const std::vector<Row> rows = {
        // First, while the pool has made none of theirs: a missing template. Its own animation's
        // wait ends next frame, the fixed waits stay.
        {"Requiem without its notes: after the waves",
         [&] { return Attack(hero, Active("Requiem"), {&foe}); },
         {{Rune + 0.2 + 0.15 + 0.15 + 0.3, &foe, 0}},
         Rune + 0.2 + 0.15 + 0.15 + 0.3,
         {"Requiem3"}},
        {"DieoutAxe without its axe: the paced hits keep their moments",
         [&] { return withHits(Attack(hero, Active("DieoutAxe"), {&foe, &boss}), 4); },
         {{Launch + Bullets + d4, &foe, 0},
          {Launch + Bullets + 2 * d4, &foe, 1},
          {Launch + Bullets + 3 * d4, &foe, 2},
          {Launch + Bullets + 3 * d4 + Frame, &foe, 0},
          {Launch + Bullets + 3 * d4 + Frame, &boss, 0}},
         Launch + Bullets + 3 * d4 + Frame,
         {"DieoutAxe1"}},
        {"LightEcho without its pictures: the fixed waits",
         [&] { return Attack(hero, Active("LightEcho", G::SpellType::Support), {&hero}); },
         {{1.65, &hero, 0}},
         1.65,
         {"LightEcho1", "LightEcho2"}},
        {"DeathPact without its sigils: a frame each",
         [&] { return Attack(hero, Active("DeathPact", G::SpellType::Support), {&hero}); },
         {{Rune + 2 * Frame, &hero, 0}},
         Rune + 2 * Frame,
         {"DeathPact1", "DeathPact2"}},
        {"TacticalNuke: marks, then bombs, every target at once",
         [&] { return Attack(hero, Active("TacticalNuke"), {&foe, &boss}); },
         {{nuke, &foe, 0}, {nuke, &boss, 0}},
         nuke},
        {"TacticalNuke by an enemy: the E004 flash",
         [&] { return Attack(foe, Active("TacticalNuke"), {&hero}); },
         {{Launch + Flash, &hero, 0}},
         Launch + Flash},
        {"DieoutAxe, TotalHit 4: three paced hits on the first target, then all",
         [&] { return withHits(Attack(hero, Active("DieoutAxe"), {&foe, &boss}), 4); },
         {{Launch + Bullets + d4, &foe, 0},
          {Launch + Bullets + 2 * d4, &foe, 1},
          {Launch + Bullets + 3 * d4, &foe, 2},
          {axe, &foe, 0},
          {axe, &boss, 0}},
         axe},
        {"DieoutAxe, TotalHit 1: no paced hit",
         [&] { return withHits(Attack(hero, Active("DieoutAxe"), {&foe, &boss}), 1); },
         {{axe, &foe, 0}, {axe, &boss, 0}},
         axe},
        {"DieoutAxe, TotalHit 0: no paced hit and no division",
         [&] { return withHits(Attack(hero, Active("DieoutAxe"), {&foe, &boss}), 0); },
         {{axe, &foe, 0}, {axe, &boss, 0}},
         axe},
        {"DieoutAxe by an enemy, TotalHit 4: a flash a hit, all on the first target",
         [&] { return withHits(Attack(foe, Active("DieoutAxe"), {&hero, &ally}), 4); },
         {{Launch, &hero, 0}, {Launch + 0.3, &hero, 1}, {Launch + 0.6, &hero, 2}, {Launch + 0.9, &hero, 3}},
         Launch + 0.9 + QuickFlash},
        {"DieoutAxe by an enemy, TotalHit 1",
         [&] { return withHits(Attack(foe, Active("DieoutAxe"), {&hero, &ally}), 1); },
         {{Launch, &hero, 0}},
         Launch + QuickFlash},
        {"DieoutAxe by an enemy, TotalHit 0: no flash, done after the launch",
         [&] { return withHits(Attack(foe, Active("DieoutAxe"), {&hero}), 0); },
         {},
         Launch},
        {"Requiem: when the notes end, after the three waves",
         [&] { return Attack(hero, Active("Requiem"), {&foe, &boss}); },
         {{Rune + 0.2 + StagedEffects::Requiem3Seconds, &foe, 0},
          {Rune + 0.2 + StagedEffects::Requiem3Seconds, &boss, 0}},
         Rune + 0.2 + StagedEffects::Requiem3Seconds},
        {"Death: when its own animation ends, after the glow",
         [&] { return Attack(hero, Active("Death"), {&foe}); },
         {{Rune + StagedEffects::Death1Seconds, &foe, 0}},
         Rune + StagedEffects::Death1Seconds},
        {"Flashburst: hits as the second ring fades, done when it has",
         [&] { return Attack(hero, Active("Flashburst"), {&foe, &boss}); },
         {{Rune + 0.2 + 0.15, &foe, 0}, {Rune + 0.2 + 0.15, &boss, 0}},
         Rune + 0.2 + 0.3},
        {"ScorchedEarth: when the burning ground ends",
         [&] { return Attack(hero, Active("ScorchedEarth"), {&foe}); },
         {{Rune + StagedEffects::ScorchedEarth1Seconds + StagedEffects::ScorchedEarth3Seconds, &foe, 0}},
         Rune + StagedEffects::ScorchedEarth1Seconds + StagedEffects::ScorchedEarth3Seconds},
        {"DeathPact: after both sigils",
         [&] { return Attack(hero, Active("DeathPact", G::SpellType::Support), {&hero, &ally}); },
         {{Rune + StagedEffects::DeathPact1Seconds + StagedEffects::DeathPact2Seconds, &hero, 0},
          {Rune + StagedEffects::DeathPact1Seconds + StagedEffects::DeathPact2Seconds, &ally, 0}},
         Rune + StagedEffects::DeathPact1Seconds + StagedEffects::DeathPact2Seconds},
        {"LightEcho: after the dragon fades",
         [&] { return Attack(hero, Active("LightEcho", G::SpellType::Support), {&hero, &ally}); },
         {{1.65, &hero, 0}, {1.65, &ally, 0}},
         1.65},
        {"LightEcho by an enemy: the hero's routine",
         [&] { return Attack(foe, Active("LightEcho", G::SpellType::Support), {&foe, &boss}); },
         {{1.65, &foe, 0}, {1.65, &boss, 0}},
         1.65},
        {"LivingArmor: after the emblem fades",
         [&] { return Attack(hero, Active("LivingArmor", G::SpellType::Support), {&ally}); },
         {{1.7, &ally, 0}},
         1.7},
        {"Resuscitation: after the dip and the rise",
         [&] { return Attack(hero, Active("Resuscitation", G::SpellType::Healing), {&ally}); },
         {{1.4375, &ally, 0}},
         1.4375},
        {"Sprint by an enemy: when the armour has faded, as a hero's",
         [&] { return Attack(boss, Active("Sprint", G::SpellType::Support), {&boss}); },
         {{1.7375, &boss, 0}},
         1.7375},
        {"Sprint: when the armour has faded",
         [&] { return Attack(hero, Active("Sprint", G::SpellType::Support), {&hero}); },
         {{1.7375, &hero, 0}},
         1.7375},
        // Without targets, the next frame and no hit: hero classes and both-side classes.
        {"TacticalNuke without targets",
         [&] { return Attack(hero, Active("TacticalNuke"), {}); },
         {},
         Frame},
        {"DieoutAxe with no target list at all",
         [&] {
             auto attack = Attack(hero, Active("DieoutAxe"), {});
             // No list is a different input from an empty list, yet the result must be the same:
             // no hit, and completion one frame later.
             attack->Targets(nullptr);
             return attack;
         },
         {},
         Frame},
        {"LightEcho without targets",
         [&] { return Attack(hero, Active("LightEcho", G::SpellType::Support), {}); },
         {},
         Frame},
        // A target without a unit is struck when the others are, with no picture.
        {"TacticalNuke on a target without a unit",
         [&] { return Attack(hero, Active("TacticalNuke"), {&ghost, &foe}); },
         {{nuke, &ghost, 0}, {nuke, &foe, 0}},
         nuke},
        {"Death on a first target without a unit: the fixed waits only",
         [&] { return Attack(hero, Active("Death"), {&ghost}); },
         {{Rune + 0.8 + 0.2, &ghost, 0}},
         Rune + 0.8 + 0.2},
        {"DieoutAxe on a first target without a unit: paced, then at once",
         [&] { return withHits(Attack(hero, Active("DieoutAxe"), {&ghost, &foe}), 2); },
         {{Launch + Bullets + 2 * d4, &ghost, 0},
          {Launch + Bullets + 2 * d4 + Frame, &ghost, 0},
          {Launch + Bullets + 2 * d4 + Frame, &foe, 0}},
         Launch + Bullets + 2 * d4 + Frame},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Must come before the attack is played, since the effect takes its templates while it
        // runs.
        for (const std::string& name : row.hide) HideTemplate(name);
        const Played played = Play(row.attack());
        // Restored straight after the play and ahead of the first ASSERT, which would leave the
        // test at once and skip any cleanup placed below it.
        EffectTemplates::Register(Platform::Resources::Instance());
        // The pool may have made a prefab from the blank template during the play; dropping it
        // lets later rows, which use the same spells with their pictures, build from the restored
        // one.
        for (const std::string& name : row.hide) PoolManager::Pool().UnregisterPrefab(name);
        // Stops the test on a wrong count, because the loop below indexes both lists with the same
        // i.
        ASSERT_EQ(played.hits.size(), row.hits.size());
        for (size_t i = 0; i < row.hits.size(); ++i) {
            SCOPED_TRACE(i);
            // Stages end on frame boundaries, so times are compared within Slack, while the member
            // and the number must match exactly.
            EXPECT_NEAR(played.hits[i].at, row.hits[i].at, Slack);
            EXPECT_EQ(played.hits[i].who, row.hits[i].who);
            EXPECT_EQ(played.hits[i].number, row.hits[i].number);
        }
        // Exactly one completion, which also makes reading element 0 below valid.
        ASSERT_EQ(played.completions.size(), 1u);
        EXPECT_NEAR(played.completions[0], row.doneAt, Slack);
        // Rows without targets, and an enemy's DieoutAxe with TotalHit 0, record no hits, and
        // back() needs at least one.
        if (!played.hits.empty()) {
            EXPECT_GE(played.completions[0], played.hits.back().at);
        }
        // Hits raised in one go come in one frame.
        for (size_t i = 1; i < row.hits.size(); ++i) {
            // Exact equality is meant here: hits of one go are written with the same expression in
            // the table, so their values are identical. The two nuke hits compare equal, while 3 *
            // d4 and 3 * d4 + Frame do not and are left out.
            if (row.hits[i].at == row.hits[i - 1].at) {
                // The recorded times must match without tolerance, since Slack alone would let
                // hits raised together drift over several frames.
                EXPECT_EQ(played.hits[i].at, played.hits[i - 1].at);
            }
        }
    }
}

// A support spell shows the same pictures at the same places whoever casts it.
TEST_F(StagedEffectsTest, ASupportSpellCastByAnEnemyShowsTheHerosPictures) {
    G::Member& hero = Hero();
    G::Member& foe = Foe();
    // Plays LightEcho from caster to target and returns the name and local position of each
    // picture showing at one moment of the play.
    auto where = [&](G::Member& caster, G::Member& target) {
        std::vector<std::pair<std::string, Platform::Vec3>> seen;
        Play(Attack(caster, Active("LightEcho", G::SpellType::Support), {&target}), [&](double at) {
            // Takes a single snapshot, on the first call at or after 0.6 s that finds a picture;
            // once the list is filled, later calls change nothing.
            if (!seen.empty() || at < 0.6) return;
            // The search can also turn up animations resting in the pool, so only those in use and
            // active in the hierarchy are counted.
            for (TweenAnimation* a : t.FindAll<TweenAnimation>())
                if (PoolManager::Pool().IsInUse(a->GetNode()) && a->GetNode().ActiveInHierarchy())
                    seen.emplace_back(a->GetNode().Name(), a->GetNode().LocalPosition());
            // Sorted by name so that the two casts can be compared entry by entry, whatever order
            // the search returned.
            std::sort(seen.begin(), seen.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        });
        return seen;
    };
    const auto byHero = where(hero, hero);
    const auto byEnemy = where(foe, foe);
    // Two empty snapshots would agree on everything below, so the hero's cast has to show
    // something first.
    ASSERT_FALSE(byHero.empty());
    EXPECT_EQ(byHero.size(), byEnemy.size());
    // A difference in size is already reported above; the smaller size keeps the index inside both
    // lists.
    for (size_t i = 0; i < std::min(byHero.size(), byEnemy.size()); ++i) {
        EXPECT_EQ(byHero[i].first, byEnemy[i].first);
        // Finding the prefix at position 0 means that the name starts with it. Positions are
        // compared for the spell's own pictures only; for anything else on the field the name is
        // enough.
        if (byHero[i].first.rfind("LightEcho", 0) == 0) {
            EXPECT_EQ(byHero[i].second.x, byEnemy[i].second.x);
            EXPECT_EQ(byHero[i].second.y, byEnemy[i].second.y);
        }
    }
}

// Each template the staged effects take is registered with what its effect touches, and the
// animations the effects wait for last their noted lengths.
TEST_F(StagedEffectsTest, EveryStagedTemplateCarriesWhatItsEffectTouches) {
    using namespace StagedEffects;
    // Only the nine templates with a length constant are listed; the other names are checked for
    // their picture alone. A new constant needs an entry here, or its length goes unchecked.
    const std::vector<std::pair<std::string, double>> lengths = {
        {"DieoutAxe1", DieoutAxe1Seconds},         {"Requiem3", Requiem3Seconds},
        {"Death1", Death1Seconds},                 {"ScorchedEarth1", ScorchedEarth1Seconds},
        {"ScorchedEarth3", ScorchedEarth3Seconds}, {"DeathPact1", DeathPact1Seconds},
        {"DeathPact2", DeathPact2Seconds},         {"Resuscitation1", Resuscitation1Seconds},
        {"Sprint", SprintSeconds},
    };
    for (const std::string& name : TemplateNames()) {
        SCOPED_TRACE(name);
        TweenAnimation* animation = EffectFactory::CreateAnimation(name);
        ASSERT_NE(animation, nullptr);
        auto* image = animation->GetNode().GetComponent<Platform::Image>();
        ASSERT_NE(image, nullptr);
        // A sprite that cannot be loaded is skipped silently when a template is built, so a wrong
        // picture name would show up only as an empty image.
        EXPECT_NE(image->sprite(), nullptr);
        auto length = std::find_if(lengths.begin(), lengths.end(), [&](const auto& l) { return l.first == name; });
        if (length != lengths.end()) {
            // The tolerance is tight enough to catch a rounded rate: a sheet whose frames and
            // seconds do not give a whole number of frames per second would miss its constant by
            // far more than this.
            EXPECT_NEAR(animation->Play().Duration(), length->second, 1e-6);
        }
    }
    // Taken by other families' names, or the framework's.
    for (const char* name : {"Flashburst1", "E004", "E008", "E009", "E011"})
        EXPECT_NE(EffectFactory::CreateAnimation(name), nullptr) << name;

    // The fade of the whole dragon works on this group, which the template's extra build step
    // adds.
    EXPECT_NE(EffectFactory::CreateAnimation("LightEcho2")->GetNode().GetComponent<Platform::CanvasGroup>(), nullptr);
    Platform::Node& sprint = EffectFactory::CreateAnimation("Sprint")->GetNode();
    // The same search as in SprintEffect::DoPlay, so the last picture here is the one the effect
    // will treat as the armour.
    const auto images = sprint.GetComponentsInChildren<Platform::Image>(true);
    // The dash itself and the armour. With the armour missing, the last picture would be the dash,
    // and the effect would shrink that to nothing.
    ASSERT_GE(images.size(), 2u);
    EXPECT_NE(&images.back()->GetNode(), &sprint) << "the armour is a picture of its own";
    EXPECT_NE(images.back()->sprite(), nullptr);
    // The cast shows that the animation the pool finds on this template is the flames' own kind,
    // as no frame animation is added at its root.
    auto* flames = dynamic_cast<ScorchedEarthAnimation*>(EffectFactory::CreateAnimation("ScorchedEarth2"));
    ASSERT_NE(flames, nullptr);
    for (const auto* flame : {&flames->Left, &flames->Right}) {
        ASSERT_TRUE(flame->Get());
        // Each flame must hang below this very root; a handle to another instance's flame would
        // light the wrong picture.
        EXPECT_TRUE(flame->Get()->GetNode().IsChildOf(flames->GetNode()));
        // More than one sprite, as a single one could not move; the list is empty when the flame
        // sheet did not load.
        EXPECT_GT(flame->Get()->Sprites.size(), 1u);
    }
    // Checks that the template really starts at the shared constant, the size of a wave before it
    // spreads.
    EXPECT_EQ(Platform::RectTransform::Of(EffectFactory::CreateAnimation("Requiem2")->GetNode()).sizeDelta(),
              (Vec2{RequiemWaveSize, RequiemWaveSize}));
    // Clips are asked for by name at play time, so a missing or misspelt one is caught here and
    // not as a silent effect.
    for (const char* clip : {"SD_TacticalNuke", "SD_Requiem", "SD_Flashburst", "SD_LightEcho", "SD_LivingArmor"})
        EXPECT_NE(ResourceLoader::Load<Platform::AudioClip>(clip), nullptr) << clip;
}

// Bombs falling on three enemies under their shrinking marks, shot mid-fall.
TEST_F(StagedEffectsTest, ATacticalNukeMidEffect) {
    G::Member& hero = Hero();
    // Three enemies side by side, the middle one higher, so that marks and bombs stand apart in
    // the picture.
    std::vector<G::Member*> targets = {&Foe({-220, 250}), &Foe({0, 320}), &Foe({220, 250})};
    bool shot = false;
    const Played played = Play(Attack(hero, Active("TacticalNuke"), targets), [&](double at) {
        // The flag allows one picture only, on the first call at or after 1.62 s; later calls
        // return at once.
        if (shot || at < 1.62) return;
        shot = true;
        t.Screenshot("battle_effect_staged_tactical_nuke.png");
    });
    // Fails if the play ended before 1.62 s, in which case no picture would have been written.
    EXPECT_TRUE(shot);
    // One strike for each of the three targets.
    EXPECT_EQ(played.hits.size(), 3u);
}

}  // namespace
