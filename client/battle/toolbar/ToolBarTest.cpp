// The tool bars and field animations: when the banner, flashes, countdown and walk end, the level
// bar's coin share and flying drops, the arena bar's clock and enemy bars, and the background.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/DestroyRecord.h"
#include "battle/buffs/BuffTesting.h"
#include "battle/director/PVPDirector.h"
#include "battle/director/TestBattle.h"
#include "battle/spells/SpellInfo.h"
#include "client/battle/context/ArenaBattleContext.h"
#include "client/battle/context/ExpeditionBattleContext.h"
#include "client/battle/context/PVEBattleContext.h"
#include "client/battle/toolbar/BattleToolBarTemplates.h"
#include "client/battle/toolbar/EnemyAnimation.h"
#include "client/battle/toolbar/PVEToolBarView.h"
#include "client/battle/toolbar/PVPToolBarView.h"
#include "client/battle/toolbar/ScorchedEarthAnimation.h"
#include "client/battle/toolbar/SenceBackground.h"
#include "client/battle/toolbar/WalkAnimation.h"
#include "client/battle/units/BattleAlly.h"
#include "client/battle/units/BattleEnemy.h"
#include "client/battle/units/BattleUnitTemplates.h"
#include "client/ui/animation/GenericAnimation.h"
#include "client/ui/pool/PoolManager.h"
#include "client/ui/resources/ResourceLoader.h"
#include "client/ui/testing/UiRootFixture.h"
#include "client/ui/widgets/NumberFormat.h"
#include "model/game/LevelRecords.h"
#include "model/game/SpecialIds.h"
#include "model/session/BattleReward.h"
#include "model/session/LevelSession.h"

namespace {

namespace G = Zentro::Glimmark;
using G::Testing::BuffBattle;
using Platform::Node;
using Platform::Tween;

// The unit for time tolerances: the end of an animation can only be noticed on a frame, so
// measured times run slightly long.
constexpr double kFrame = 1.0 / 60;

class ToolBarTest : public UiTesting::UiRootTest {
protected:
    // Registers the templates that Make loads, and builds a field filling the root as the default
    // parent for the parts under test.
    void SetUp() override {
        UiRootTest::SetUp();
        Platform::Resources& resources = Platform::Resources::Instance();
        BattleToolBarTemplates::Register(resources);
        BattleUnitTemplates::Register(resources);
        Node& field = t.GetEngine().CreateNode("Field", &Root()->GetNode());
        Platform::RectTransform::Of(field).Stretch();
        // First among its siblings, so the root's other children lie over the field.
        field.SetAsFirstSibling();
        field_ = &field;
    }
    void TearDown() override {
        // The current context is shared state. Left in place, it would let one test's battle
        // decide the pause button or the coin count of the next.
        BattleContext::Current(nullptr);
        UiRootTest::TearDown();
    }

    // The path must be registered and the template's root must carry a T, as the result is
    // dereferenced. Without a parent the copy goes under the field.
    template <class T>
    T& Make(const std::string& path, Node* parent = nullptr) {
        Node* prototype = Platform::Resources::Instance().LoadTemplate(t.GetEngine(), path);
        Node& node = t.GetEngine().Instantiate(*prototype, parent ? parent : field_);
        return *node.GetComponent<T>();
    }
    double Now() { return t.GetEngine().Time().UnscaledTime(); }
    // Seconds from now until `done`, stepping frames (bounded); -1 when it never came.
    double SecondsUntil(const std::function<bool()>& done, double limit = 10) {
        // The condition is tested before the first step, so one that already holds gives 0. It is
        // called once more after the loop, so a condition with side effects must bear the extra
        // call. The limit counts engine time, not real time.
        const double start = Now();
        while (!done() && Now() - start < limit) t.Step();
        return done() ? Now() - start : -1;
    }
    // Holds a copy of the handle and watches it until it is no longer active; -1 then fails a
    // lower bound as well.
    double TweenSeconds(const Tween& tween) {
        return SecondsUntil([tween] { return !tween.IsActive(); });
    }
    // Matches whole entries in the fixture's record of sound calls, so a longer name with the same
    // start is not counted.
    size_t Sounds(const std::string& name) const {
        return static_cast<size_t>(std::count(sound.calls.begin(), sound.calls.end(), "sound " + name));
    }

    Node* field_ = nullptr;
};

TEST_F(ToolBarTest, TheBannerAndTheFlashesEndWhenTheirLastFadeDoes) {
    PVEToolBarView& bar = PVEToolBarView::Build(t.GetEngine(), *field_);
    EnemyAnimation& flash = Make<EnemyAnimation>(EnemyAnimation::TemplateName(1));
    t.Step();
    StageTitleAnimation& banner = *bar.StageTitleAnimation.Get();
    // The index is zero-based and the total is not: 1 of 3 reads "2/3".
    banner.Setup(1, 3);
    EXPECT_EQ(banner.StageIndexText->text(), "2/3");
    Platform::RectTransform& rect = Platform::RectTransform::Of(banner.GetNode());
    Platform::CanvasGroup& group = *banner.GetNode().GetComponent<Platform::CanvasGroup>();

    struct Case {
        const char* name;
        std::function<Tween()> play;
        double seconds;
    };
    const Case cases[] = {
        {"stage banner", [&] { return banner.Play(); }, 1.7},
        {"enemy flash", [&] { return flash.Play(); }, 1.0},
        {"quick enemy flash", [&] { return flash.QuickPlay(); }, 0.6},
    };
    // The lower bound shows that a tween does not end early; the upper one leaves two frames for
    // noticing the end.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double took = TweenSeconds(c.play());
        EXPECT_GE(took, c.seconds - 1e-6);
        EXPECT_LE(took, c.seconds + 2 * kFrame);
    }
    // The banner's pass: from the left to the middle in 1 s, out to the right after 0.6 s more.
    banner.Play();
    // Checked without a step in between: Play itself must set the banner to the left edge.
    EXPECT_FLOAT_EQ(rect.anchoredPosition().x, -banner.XMovement);
    // One frame past the turn the second slide has begun, but with InQuad it has gone only about
    // 80 x 0.028 squared, or 0.06 units, far inside the tolerance of 1.
    t.Stepper().StepSeconds(1.0 + kFrame);
    EXPECT_NEAR(rect.anchoredPosition().x, 0, 1);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    // Brings the time to just over 1.7 s, past the end of both the slide and the closing fade.
    t.Stepper().StepSeconds(0.7);
    EXPECT_NEAR(rect.anchoredPosition().x, banner.XMovement, 0.01);
    EXPECT_FLOAT_EQ(group.alpha, 0);
    // A flash cut short by the next starts from nothing again.
    flash.Play();
    // Well inside the flash's 1.0 s, so that the quick flash really interrupts it.
    t.Stepper().StepSeconds(0.3);
    Tween quick = flash.QuickPlay();
    EXPECT_FLOAT_EQ(flash.GetNode().GetComponent<Platform::CanvasGroup>()->alpha, 0);
    EXPECT_NEAR(TweenSeconds(quick), 0.6, 2 * kFrame);
}

TEST_F(ToolBarTest, TheFlamesAreThrownOutAndDroppedMirroredOverOneAndAnEighthSeconds) {
    // The effect is put together by hand, with one FrameAnimation node for each side, instead of
    // coming from a template.
    Node& root = t.GetEngine().CreateNode("ScorchedEarth", field_);
    Platform::RectTransform::Of(root).Stretch();
    ScorchedEarthAnimation& flames = root.AddComponent<ScorchedEarthAnimation>();
    for (const char* side : {"Left", "Right"}) {
        Node& node = t.GetEngine().CreateNode(side, &root);
        Platform::RectTransform::Of(node).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {64, 64}, {0, 0});
        FrameAnimation& frames = node.AddComponent<FrameAnimation>();
        frames.image = node.AddComponent<Platform::Image>();
        frames.AutoPlay = false;
        frames.AutoDestroy = false;
        (side[0] == 'L' ? flames.Left : flames.Right) = frames;
    }
    t.Step();
    // Called directly because this effect did not come out of the pool, and Play relies on the
    // start positions it sets.
    flames.OnInstantiate();
    auto at = [](const Platform::Ref<FrameAnimation>& f) {
        return Platform::RectTransform::Of(f->GetNode()).anchoredPosition();
    };
    EXPECT_EQ(at(flames.Left), (Platform::Vec2{-70, 302}));
    EXPECT_EQ(at(flames.Right), (Platform::Vec2{70, 302}));
    Tween left = flames.Play();
    // Stops near the turn from throw to fall. The fall covers 140 units of x in 0.125 s, about 2.5
    // of them in its first frame, so 8 units allow for landing slightly off the peak.
    t.Stepper().StepSeconds(1.0 + kFrame / 2);
    EXPECT_NEAR(at(flames.Left).x, -210, 8);
    EXPECT_NEAR(at(flames.Right).x, 210, 8);
    const double rest = TweenSeconds(left);
    // The time already stepped is added to what the tween still needed, which must come to the
    // full 1.0 + 0.125 s.
    EXPECT_NEAR(1.0 + kFrame / 2 + rest, 1.125, 2 * kFrame);
    t.Step();
    EXPECT_EQ(at(flames.Left), (Platform::Vec2{-70, 150}));
    EXPECT_EQ(at(flames.Right), (Platform::Vec2{70, 150}));
}

TEST_F(ToolBarTest, TheArenaClockShowsMinutesAndPaddedSecondsAndShinesRedBelowTenSeconds) {
    auto handler = std::make_shared<G::Testing::TestBattleHandler>();
    // The bar is not given this director; it looks for one through Director::Current() on each
    // frame, and it must be a PVPDirector.
    auto director = std::dynamic_pointer_cast<G::PVPDirector>(
        G::Director::CreatePVPDirector(handler, std::make_shared<G::DestroyRecord>()));
    ASSERT_NE(director, nullptr);
    PVPToolBarView& bar = PVPToolBarView::Build(t.GetEngine(), *field_);
    struct Case {
        int32_t ms;
        const char* minutes;
        const char* seconds;
        bool shining;
    };
    // All cases run on one bar, and its shining flag does not go back to false, so the cases below
    // ten seconds must come last. 10000 and 9999 sit on either side of the limit.
    const Case cases[] = {
        {65000, "1", "05", false}, {600000, "10", "00", false}, {10000, "0", "10", false},
        {9999, "0", "09", true},   {0, "0", "00", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ms);
        director->BattleRemainTime(c.ms);
        // The clock is refreshed in OnFrame, so a new time shows after a step.
        t.Step();
        EXPECT_EQ(bar.TimerM->text(), c.minutes);
        EXPECT_EQ(bar.TimerS->text(), c.seconds);
        EXPECT_EQ(bar.IsTimerShining(), c.shining);
    }
    // The shine began one case earlier and is a frame or so past its turn by now; the margins of
    // 0.1 on the colours absorb that.
    t.Stepper().StepSeconds(0.6);
    EXPECT_GT(bar.TimerS->color.r, 0.9f);
    EXPECT_LT(bar.TimerS->color.g, 0.1f) << "red at the end of the first swing";
    t.Stepper().StepSeconds(0.6);
    EXPECT_GT(bar.TimerS->color.g, 0.9f) << "and back, for ever";
    director->Dispose();
}

TEST_F(ToolBarTest, TheCountdownShowsEachNumberForItsStepThenCompletes) {
    PVPToolBarView& bar = PVPToolBarView::Build(t.GetEngine(), *field_);
    t.Step();
    auto controller = std::make_shared<G::AnimationController>();
    int completed = 0;
    // Counts calls and not just a flag, so completing twice would show.
    controller->Completed().Subscribe([&](const G::AnimationController&) { ++completed; });
    const double start = Now();
    bar.PlayCountDownAnimation(3, 1.8f, controller);
    EXPECT_EQ(completed, 0) << "never inside the call";
    // Each number's first and last frame on screen.
    struct Shown {
        std::string text;
        double from, to;
    };
    std::vector<Shown> shown;
    // Ends after 5 s if the controller is not completed, so that a stuck routine fails the checks
    // below instead of hanging the run.
    while (completed == 0 && Now() - start < 5) {
        Node& node = bar.CountDownText->GetNode();
        // Frames at half alpha or less are left out, which cuts the blurred parts of the in and
        // out animations from a number's time.
        if (node.ActiveInHierarchy() && node.GetComponent<Platform::CanvasGroup>()->alpha > 0.5f) {
            const std::string text = bar.CountDownText->text();
            // A changed text opens a new entry; further frames with the same text move its end
            // forward.
            if (shown.empty() || shown.back().text != text) shown.push_back({text, Now() - start, Now() - start});
            shown.back().to = Now() - start;
        }
        t.Step();
    }
    const double took = Now() - start;
    ASSERT_EQ(shown.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[i].text, std::to_string(3 - i));
        // Fully shown for its step of 0.6 s, give or take the in and out animations' halves.
        EXPECT_GE(shown[i].to - shown[i].from, 0.5);
        EXPECT_LE(shown[i].to - shown[i].from, 0.8);
    }
    EXPECT_EQ(completed, 1);
    // Three steps of 0.6 s make 1.8 s at the least. The upper bound leaves another 0.6 s, or 0.2 s
    // for each exit.
    EXPECT_GE(took, 1.8);
    EXPECT_LE(took, 2.4) << "the steps and the three exits";
    EXPECT_EQ(Sounds("SD_COUNTDOWN"), 3u);
    EXPECT_FALSE(bar.CountDownText->GetNode().ActiveSelf());
}

TEST_F(ToolBarTest, TheArenaBarFollowsTheEnemyTeamAndHidesPauseInTheArenaOnly) {
    G::Testing::UnitBattle battle(G::BattleType::PVP);
    battle.Enemy(BuffBattle::Unit("a", 600, 100));
    battle.Enemy(BuffBattle::Unit("b", 400, 100));
    const auto& stage = battle.director->Stages()[0];
    G::Team& team = *stage->EnemyTeam();
    // One pool for the opponent's heroes, as an arena stage has.
    team.Union(true);
    struct Case {
        const char* name;
        G::Model::Ptr<BattleContext> context;
        bool pauseShown;
    };
    // Both contexts meet the same team and the same code; what should differ is whether the pause
    // button survives SetupStage.
    const Case cases[] = {
        {"arena", std::make_shared<ArenaBattleContext>(0.f, false), false},
        {"expedition", std::make_shared<ExpeditionBattleContext>(0.f), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must be set before SetupStage, which reads the context's type there and then.
        BattleContext::Current(c.context);
        PVPToolBarView& bar = PVPToolBarView::Build(t.GetEngine(), *field_);
        t.Step();
        bar.SetupStage(stage);
        EXPECT_EQ(bar.PauseButton->GetNode().ActiveSelf(), c.pauseShown);
        EXPECT_FLOAT_EQ(bar.HP->Max(), team.HP()->MaxHP());
        EXPECT_FLOAT_EQ(bar.HP->Progress(), team.HP()->HPValue());
        EXPECT_FLOAT_EQ(bar.DEF->Max(), team.DEF()->MaxDEF());

        const float hp = team.HP()->HPValue() - 250;
        // The value is written before the event is raised, because the bar's handler reads the
        // pool at that moment.
        team.HP()->HPValue(hp);
        team.HPChanged.Raise(team);
        auto* pulse = bar.HP->GetNode().Find("Pulse")->GetComponent<Platform::CanvasGroup>();
        EXPECT_FLOAT_EQ(pulse->alpha, 1) << "the pulse plays in";
        // Slightly longer than the bar's 0.4 s move, so the final value can be compared exactly.
        t.Stepper().StepSeconds(0.45);
        EXPECT_FLOAT_EQ(bar.HP->Progress(), hp);
        team.DEF()->DEFValue(20);
        team.DEFChanged.Raise(team);
        t.Stepper().StepSeconds(0.45);
        EXPECT_FLOAT_EQ(bar.DEF->Progress(), 20);

        bar.IncreaseCombo();
        bar.IncreaseCombo();
        EXPECT_EQ(bar.Combo(), 2);
        t.GetEngine().Destroy(bar.GetNode());
        // Gives the engine a step to carry out the destruction, in which OnDestroyed lets go of
        // the team's events.
        t.Step();
        EXPECT_FALSE(team.HPChanged.HasSubscribers()) << "a gone bar follows nothing";
        // The team is shared by both cases, so its HP is filled again for the next one.
        team.HP()->ResetFull();
    }
}

// A level battle of three stages and eight enemies, with 1000 coins and three drops of one enemy.
class LevelBarTest : public ToolBarTest {
protected:
    void SetUp() override {
        ToolBarTest::SetUp();
        // Replaces the battle's own stages, so the number of enemies that share the coins is
        // known.
        battle.director->Stages().clear();
        for (int enemies : {3, 3, 2}) {
            auto stage = std::make_shared<G::Stage>();
            for (int i = 0; i < enemies; ++i) stage->EnemyTeam()->AddMember(BuffBattle::Unit("e"));
            battle.director->Stages().push_back(stage);
        }
        auto session = std::make_shared<G::Model::LevelSession>();
        auto rewards = std::make_shared<G::Model::List<G::Model::Ptr<G::Model::BattleReward>>>();
        // gotId and gotIndex name the enemy that yields the reward; the bar compares them with the
        // monster's row id and index.
        auto reward = [&](int32_t item, int32_t count, int32_t gotId, int32_t gotIndex) {
            auto r = std::make_shared<G::Model::BattleReward>(item, count);
            r->gotId(gotId);
            r->gotIndex(gotIndex);
            rewards->push_back(r);
        };
        reward(G::Model::SpecialIds::Coin, 1000, 0, 0);
        // This entry and the next belong to the enemy made below, row 77 with index 1, and add up
        // to three drops. The two after them differ in index alone and in row alone, so matching
        // on just one of the values would show up as extra drops.
        reward(10001, 2, 77, 1);
        reward(10002, 1, 77, 1);
        reward(10003, 5, 77, 2);
        reward(10004, 4, 78, 1);
        session->battleRewards(rewards);
        // Set before the bar is built, since its OnCreate already looks for a level context.
        BattleContext::Current(std::make_shared<PVEBattleContext>(0.f, session));

        bar = &PVEToolBarView::Build(t.GetEngine(), *field_);
        // Drops are placed under the enemy's parent, so this container is where Drops() looks for
        // them.
        Node& container = t.GetEngine().CreateNode("Fore", field_);
        Platform::RectTransform::Of(container).Stretch();
        enemy = &Make<BattleEnemy>(BattleEnemy::Path, &container);
        Platform::RectTransform::Of(enemy->GetNode()).anchoredPosition({-100, 100});
        auto monster = BuffBattle::Unit("dropper");
        auto row = std::make_shared<G::Model::LevelData>();
        row->tid(77);
        monster->LevelData(row);
        monster->Index(1);
        // Joins the second stage on top of the eight made above, so nine enemies share the coins.
        enemy->SetupMember(battle.director->Stages()[1]->EnemyTeam()->AddMember(monster));
        t.Step(2);
    }

    // Skips nodes that are present but switched off. The order by height is the order of launch,
    // so index 0 is the drop with the shortest delay.
    std::vector<Node*> Drops() const {
        std::vector<Node*> drops;
        const Node& parent = *enemy->GetNode().Parent();
        for (size_t i = 0; i < parent.ChildCount(); ++i)
            if (parent.Child(i).Name() == "DropTreasure" && parent.Child(i).ActiveSelf())
                drops.push_back(&parent.Child(i));
        // Highest first.
        std::sort(drops.begin(), drops.end(),
                  [](Node* a, Node* b) { return a->LocalPosition().y > b->LocalPosition().y; });
        return drops;
    }

    G::Testing::UnitBattle battle;
    PVEToolBarView* bar = nullptr;
    BattleEnemy* enemy = nullptr;
};

TEST_F(LevelBarTest, EachEnemyAddsItsShareOfTheLevelsCoinsAndTheStageCounterFollows) {
    bar->SetupStage(battle.director->Stages()[1]);
    EXPECT_EQ(bar->StageText->text(), "2/3");
    // 1000 coins over the 9 enemies now in the stages (the dropper joined the second).
    const float share = 1000.f / 9;
    // The same enemy is reported again and again; the bar keeps no record of the dead, so each
    // report adds one more share.
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        bar->NoticeEnemyDead(*enemy);
        t.Step(2);
        EXPECT_LT(bar->GotCoin(), share * static_cast<float>(i)) << "counts up over 0.3 s";
        t.Stepper().StepSeconds(0.3);
        EXPECT_FLOAT_EQ(bar->GotCoin(), share * static_cast<float>(i));
        EXPECT_EQ(bar->CoinText->text(), NumberFormat::N0(static_cast<double>(share * static_cast<float>(i))));
    }
    // A second death before the count ended starts from the first one's end.
    bar->NoticeEnemyDead(*enemy);
    bar->NoticeEnemyDead(*enemy);
    // Long enough for one count of 0.3 s but not for two in a row: the first of the pair must have
    // been completed at once. Three shares from the loop and two here make five.
    t.Stepper().StepSeconds(0.35);
    EXPECT_FLOAT_EQ(bar->GotCoin(), share * 5);
}

TEST_F(LevelBarTest, DropsFlyFromBelowTheEnemyHighestFirstAfterTwoSecondsOrAtOnceWhenTheStageEnds) {
    const Platform::Vec3 at = enemy->GetNode().LocalPosition();
    bar->NoticeEnemyDead(*enemy);
    std::vector<Node*> drops = Drops();
    ASSERT_EQ(drops.size(), 3u) << "2 + 1 of this enemy's entry and index";
    std::vector<Platform::Vec3> start;
    for (Node* d : drops) {
        const Platform::Vec3 p = d->LocalPosition();
        // The draws run from 0 to 99 and 0 to 59, so x lies between -70 and 99 - 70 = 29 from the
        // enemy, and y between 25 and 59 + 25 = 84 below it.
        EXPECT_GE(p.x, at.x - 70);
        EXPECT_LE(p.x, at.x + 29);
        EXPECT_LE(p.y, at.y - 25);
        EXPECT_GE(p.y, at.y - 84);
        start.push_back(p);
    }
    EXPECT_EQ(bar->FlightCount(), 3u);
    // Captures drops and start by reference, so it also serves the second round, which fills both
    // anew.
    auto moved = [&](size_t i) {
        const Platform::Vec3 p = drops[i]->LocalPosition();
        return p.x != start[i].x || p.y != start[i].y;
    };
    // One frame short of the first delay of 2.0 s, so nothing may have moved yet.
    t.Stepper().StepSeconds(2.0 - kFrame);
    EXPECT_FALSE(moved(0) || moved(1) || moved(2));
    // About 2.03 s in: past the first delay and before the second at 2.1 s.
    t.Stepper().StepSeconds(0.05);
    EXPECT_TRUE(moved(0));
    EXPECT_FALSE(moved(1));
    // About 2.13 s in: past the second delay and before the third at 2.2 s.
    t.Stepper().StepSeconds(0.1);
    EXPECT_TRUE(moved(1));
    EXPECT_FALSE(moved(2));
    // At 7 world units a second, from the last drop's start at 2.2 s.
    const Platform::Vec3 from = drops[2]->Position(), to = bar->TreasureIcon->GetNode().Position();
    const double flight = std::hypot(to.x - from.x, to.y - from.y) / PVEToolBarView::DropSpeed;
    // A flight too short to measure would make the timing check below say little.
    ASSERT_GT(flight, 0.2);
    // The 2.15 stands for the time stepped so far, about 2.13 s; three frames of tolerance take up
    // the difference.
    EXPECT_NEAR(SecondsUntil([&] { return bar->TreasureDisplayCount() == 3; }) + 2.15, 2.2 + flight, 3 * kFrame);
    EXPECT_EQ(bar->TreasureText->text(), "3");
    EXPECT_EQ(bar->FlightCount(), 0u);
    EXPECT_TRUE(Drops().empty()) << "back in the pool";

    // A stage end before the delay sends them off at once.
    bar->NoticeEnemyDead(*enemy);
    drops = Drops();
    ASSERT_EQ(drops.size(), 3u);
    start.clear();
    for (Node* d : drops) start.push_back(d->LocalPosition());
    // A quarter of the first delay, so the three drops are still waiting when the stage ends.
    t.Stepper().StepSeconds(0.5);
    bar->NoticeStageEnd();
    // The list is emptied at once, although the drops have yet to reach the icon.
    EXPECT_EQ(bar->FlightCount(), 0u);
    t.Step(2);
    EXPECT_TRUE(moved(0) && moved(1) && moved(2));
    // The count goes on from 3 to 6, and takes some time to do so: the drops still fly and are not
    // simply credited.
    EXPECT_GT(SecondsUntil([&] { return bar->TreasureDisplayCount() == 6; }), 0.2);
}

TEST_F(LevelBarTest, TheNextBattlesBarLaunchesDropsToo) {
    // The prefab registered by the first bar belonged to that bar. A second one must register its
    // own in OnCreate, or the pool would have nothing valid to copy.
    t.GetEngine().Destroy(bar->GetNode());
    t.Step();
    bar = &PVEToolBarView::Build(t.GetEngine(), *field_);
    t.Step();
    bar->NoticeEnemyDead(*enemy);
    EXPECT_EQ(Drops().size(), 3u);
    // Above the first delay of 2 s, which also rules out the -1 of a count that was not reached.
    EXPECT_GT(SecondsUntil([&] { return bar->TreasureDisplayCount() == 3; }), 2);
}

TEST_F(LevelBarTest, WithoutAContextDeathsChangeNothingAndAnEnemyWithoutDropsLaunchesNone) {
    // The bar was created with a context and loses it afterwards, so the check inside
    // NoticeEnemyDead itself is what is tested.
    BattleContext::Current(nullptr);
    bar->NoticeEnemyDead(*enemy);
    // Longer than the 0.3 s count, so a coin tween started by mistake would have shown its result.
    t.Stepper().StepSeconds(0.4);
    EXPECT_FLOAT_EQ(bar->GotCoin(), 0);
    EXPECT_TRUE(Drops().empty());
}

TEST_F(ToolBarTest, TheWalkChangesTheBackgroundStepTimesWhileTheFieldBobs) {
    Node& stage = t.GetEngine().CreateNode("Stage", field_);
    Platform::RectTransform::Of(stage).Stretch();
    WalkAnimation& walk = WalkAnimation::Build(t.GetEngine(), stage);
    // A second child of the stage gives the later checks on sibling order something to be behind.
    t.GetEngine().CreateNode("Enemies", &stage);
    t.Step();
    GenericAnimation* first = walk.CurrentBackground();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetNode().SiblingIndex(), 0u);
    // Given to the first background, so that the end of the test can tell whether the picture was
    // carried over to the last one.
    auto picture = ResourceLoader::LoadSenceBackground(40001);
    first->GetNode().GetComponent<Platform::Image>()->sprite(picture);

    // Holds Refs and not plain pointers, as backgrounds may be destroyed during the walk and must
    // still be told apart.
    std::vector<Platform::Ref<Node>> seen{Platform::Ref<Node>(first->GetNode())};
    Platform::RoutineHandle running = walk.Play();
    float highest = 0;
    // Besides testing for the end, this samples the field on each frame: the backgrounds met so
    // far and the greatest height reached.
    const double took = SecondsUntil([&] {
        if (GenericAnimation* now = walk.CurrentBackground()) {
            Platform::Ref<Node> ref(now->GetNode());
            if (std::find(seen.begin(), seen.end(), ref) == seen.end()) seen.push_back(ref);
        }
        for (size_t i = 0; i < stage.ChildCount(); ++i) {
            Node& child = stage.Child(i);
            if (child.Name() == "Background" && !child.IsBeingDestroyed() &&
                std::find(seen.begin(), seen.end(), Platform::Ref<Node>(child)) == seen.end())
                seen.push_back(Platform::Ref<Node>(child));
        }
        highest = std::max(highest, Platform::RectTransform::Of(stage).anchoredPosition().y);
        return !running.IsRunning();
    });
    EXPECT_GT(took, 1.7);
    EXPECT_LT(took, 2.0);
    EXPECT_EQ(seen.size(), 3u) << "the first picture and two changes";
    EXPECT_NEAR(highest, 30, 1);
    // Leaves the field a moment to come to rest before its height is checked.
    t.Stepper().StepSeconds(0.2);
    EXPECT_NEAR(Platform::RectTransform::Of(stage).anchoredPosition().y, 0, 0.01);
    size_t backgrounds = 0;
    for (size_t i = 0; i < stage.ChildCount(); ++i) backgrounds += stage.Child(i).Name() == "Background";
    // Backgrounds replaced on the way must be gone, not piled up behind the current one.
    EXPECT_EQ(backgrounds, 1u);
    GenericAnimation* last = walk.CurrentBackground();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->GetNode().SiblingIndex(), 0u) << "behind the field's other parts";
    EXPECT_EQ(last->GetNode().GetComponent<Platform::Image>()->sprite(), picture);
}

TEST_F(ToolBarTest, ASceneBackgroundShowsItsSceneWhenFirstActiveAndOnEachChange) {
    // Created inactive, so that the time before the first activation can be observed.
    Node& node = t.GetEngine().CreateNode("Back", field_, false);
    Platform::Image& image = node.AddComponent<Platform::Image>();
    SenceBackground& background = node.AddComponent<SenceBackground>();
    // Writes the field directly, because the setter would load the picture at once and hide
    // whether OnCreate does so.
    background.senceId = 40016;
    t.Step();
    EXPECT_EQ(image.sprite(), nullptr);
    node.SetActive(true);
    t.Step();
    EXPECT_EQ(image.sprite(), ResourceLoader::LoadSenceBackground(40016));
    background.SenceId(40001);
    EXPECT_EQ(image.sprite(), ResourceLoader::LoadSenceBackground(40001));
    // The comparison above would also hold if both sides were null, so a real picture is asked for
    // as well.
    EXPECT_NE(image.sprite(), nullptr);
}

}  // namespace

namespace {

// A battle field as the player sees it: the background, the tool bar, three enemies and a row of
// five hero heads, two of them ready and one showing its charged attack.
class ToolBarScreenTest : public ToolBarTest {
protected:
    // Call it before the other parts are added, so that the picture is the field's earliest child
    // and lies behind them.
    Node& Screen(int32_t sceneId) {
        Node& back = t.GetEngine().CreateNode("Background", field_);
        Platform::RectTransform::Of(back).Stretch();
        back.AddComponent<Platform::Image>().sprite(ResourceLoader::LoadSenceBackground(sceneId));
        return back;
    }
    // count may be at most 3, the number of places. The third enemy uses the boss template.
    void Enemies(G::Testing::UnitBattle& battle, int count) {
        const Platform::Vec2 places[] = {{-110, 40}, {110, 40}, {0, 300}};
        for (int i = 0; i < count; ++i) {
            auto monster = BuffBattle::Unit("enemy " + std::to_string(i), 1000, 300);
            monster->ImageId(1 + i % 3);
            monster->Quality(2 + i);
            monster->Element(static_cast<G::Element>(1 + i));
            G::Member& member = battle.Enemy(monster);
            // Gives the enemies 1, 2 and 3 rounds, so the screenshot shows differing counters.
            member.Movement()->RoundRemain(i + 1);
            BattleEnemy& enemy = Make<BattleEnemy>(i == 2 ? BattleEnemy::BossPath : BattleEnemy::Path);
            enemy.SetupMember(member.SharedFromThis());
            Platform::RectTransform::Of(enemy.GetNode()).anchoredPosition(places[i]);
        }
    }
};

TEST_F(ToolBarScreenTest, TheLevelBarWithTheHeroHeads) {
    G::Testing::UnitBattle battle;
    Screen(40001);
    PVEToolBarView& bar = PVEToolBarView::Build(t.GetEngine(), *field_);
    Enemies(battle, 3);
    Node& row = t.GetEngine().CreateNode("Heads", field_);
    Platform::RectTransform::Of(row).Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {600, 170}, {0, 40});
    std::vector<BattleAlly*> heads;
    for (int i = 0; i < 5; ++i) {
        auto monster = BuffBattle::Unit("hero " + std::to_string(i));
        monster->ImageId(1 + i % 3);
        monster->Quality(3 + i);
        monster->Element(static_cast<G::Element>(1 + i));
        monster->IsStriker(i == 4);
        auto spell = std::make_shared<G::SpellInfo>();
        spell->TriggerType(G::TriggerType::Active);
        spell->EnergyNeeded(20);
        monster->Spells().push_back(spell);
        G::Member& member = battle.Ally(monster);
        // The first two reach the 20 that the spell needs; the others get 4.5 times their index,
        // 9, 13.5 and 18, and stay below it.
        member.Energy().BaseValue(i < 2 ? 20.f : 4.5f * static_cast<float>(i));
        BattleAlly& ally = Make<BattleAlly>(BattleAlly::Path, &row);
        ally.SetupMember(member.SharedFromThis());
        // Five heads at a spacing of 120 from -240 to 240, centred on the row.
        Platform::RectTransform::Of(ally.GetNode()).anchoredPosition({-240.f + 120.f * static_cast<float>(i), -85});
        heads.push_back(&ally);
    }
    t.Step(2);
    bar.SetupStage(battle.director->Stages()[0]);
    // Bar and texts are filled by hand for the picture; no enemy dies here to earn them.
    bar.DoubleProgress->Progress(0.4f);
    bar.CoinText->text("1,250");
    bar.TreasureText->text("2");
    for (BattleAlly* ally : heads) ally->CheckAndShowLight();
    heads[2]->Expand();
    heads[2]->UpdateAttack(1385);
    t.Stepper().StepSeconds(0.7);
    EXPECT_EQ(heads[2]->Attack->text(), "1385");
    EXPECT_TRUE(heads[0]->Light->GetNode().ActiveSelf());
    EXPECT_FALSE(heads[3]->Light->GetNode().ActiveSelf());
    EXPECT_EQ(bar.StageText->text(), "1/1");
    t.Screenshot("battle_pve_toolbar.png");
}

TEST_F(ToolBarScreenTest, TheArenaCountdown) {
    G::Testing::UnitBattle battle(G::BattleType::PVP);
    BattleContext::Current(std::make_shared<ArenaBattleContext>(0.f, false));
    Screen(40016);
    Enemies(battle, 3);
    PVPToolBarView& bar = PVPToolBarView::Build(t.GetEngine(), *field_);
    // The clock comes from Director::Current(), so this second director supplies the time while
    // the stages are still taken from the battle's own.
    auto clock = std::dynamic_pointer_cast<G::PVPDirector>(G::Director::CreatePVPDirector(
        std::make_shared<G::Testing::TestBattleHandler>(), std::make_shared<G::DestroyRecord>()));
    // 90000 ms is 90 s, read as "1" and "30" below.
    clock->BattleRemainTime(90000);
    G::Team& team = *battle.director->Stages()[0]->EnemyTeam();
    team.Union(true);
    t.Step();
    bar.SetupStage(battle.director->Stages()[0]);
    team.HP()->HPValue(team.HP()->MaxHP() * 0.7f);
    team.HPChanged.Raise(team);
    bar.IncreaseCombo();
    bar.IncreaseCombo();
    bar.PlayCountDownAnimation(3, 1.8f, std::make_shared<G::AnimationController>());
    // Inside the first number's step of 1.8 / 3 = 0.6 s, so "3" is still on show, and past the 0.4
    // s in which the HP bar moves to 70%.
    t.Stepper().StepSeconds(0.45);
    EXPECT_EQ(bar.CountDownText->text(), "3");
    EXPECT_FALSE(bar.PauseButton->GetNode().ActiveSelf());
    EXPECT_EQ(bar.TimerM->text(), "1");
    EXPECT_EQ(bar.TimerS->text(), "30");
    t.Screenshot("battle_pvp_countdown.png");
    clock->Dispose();
}

}  // namespace
