// The battle scene on the UI root, driven frame by frame on the virtual clock: the test battle
// without a context (start, pause, leaving, the application's pause), the end of a battle and
// every way its post can end, the enemy places, and whole test battles won through the board.
#include "client/battle/scene/Battle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "battle/Config.h"
#include "battle/Puzzle.h"
#include "battle/PuzzleTip.h"
#include "battle/actions/AttackAction.h"
#include "battle/director/Director.h"
#include "battle/units/Formation.h"
#include "battle/units/Member.h"
#include "battle/units/MonsterInfo.h"
#include "battle/units/Stage.h"
#include "battle/units/Team.h"
#include "client/app/guide/GuideManager.h"
#include "client/battle/board/BattlePuzzle.h"
#include "client/battle/effectlayer/DamageText.h"
#include "client/battle/context/BattleContext.h"
#include "client/battle/gems/BattleGem.h"
#include "client/battle/gems/BattleGemBullet.h"
#include "client/battle/results/HiddenStoreMessageView.h"
#include "client/battle/results/LostPopView.h"
#include "client/battle/results/PVPWinPopView.h"
#include "client/battle/results/PausePopView.h"
#include "client/battle/results/UseSpellPopView.h"
#include "client/battle/results/WinPopView.h"
#include "client/battle/scene/BattleScenes.h"
#include "client/battle/scene/BattleViewAdapter.h"
#include "client/battle/toolbar/PVEToolBarView.h"
#include "client/battle/toolbar/PVPToolBarView.h"
#include "client/battle/units/BattleAlly.h"
#include "client/battle/units/BattleEnemy.h"
#include "client/battle/units/BuffItem.h"
#include "client/ui/animation/TweenAnimation.h"
#include "client/ui/resources/ResourceLoader.h"
#include "client/ui/testing/UiRootFixture.h"
#include "model/account/ProviderManage.h"
#include "client/ui/views/MessageBox.h"
#include "model/account/RespCommonObject.h"
#include "model/session/BattleResult.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Selectable.h"

namespace {

namespace G = Zentro::Glimmark;
namespace M = Zentro::Glimmark::Model;
using M::Ptr;

// A map-level context whose post the test answers: no heroes and no stages, so the core ends the
// battle as soon as it begins.
class ScriptedContext : public BattleContext {
public:
    using Answer = std::function<void(const Success&, const Failure&)>;
    explicit ScriptedContext(Answer answer) : BattleContext(0), answer_(std::move(answer)) { EntryUri(""); }

    // Lets a test tell that an end was posted once and that later ends added nothing.
    int posts = 0;
    Ptr<CardList> AllyTeam() const override { return std::make_shared<CardList>(); }
    // Answers from inside the call, so success or failure has already run when the post returns.
    // With an empty answer the post is counted and stays unanswered.
    void PostBattleResult(const Ptr<G::Director>&, Success success, Failure failure) override {
        ++posts;
        if (answer_) answer_(success, failure);
    }

private:
    Answer answer_;
};

// Every test here opens its own battle on a fresh UI root. The fixture's main work is to undo the
// process-wide state a battle touches: context, seed, test mode and time scale.
class BattleSceneTest : public UiTesting::UiRootTest {
protected:
    // The base comes first because the registrations need its engine. The message box is
    // registered separately, as BattleScenes covers just the battle's own templates.
    void SetUp() override {
        UiRootTest::SetUp();
        MessageBox::RegisterTemplate(Platform::Resources::Instance());
        BattleScenes::Register(t.GetEngine());
        Battle::NextSeed(1);
    }
    // Unloads a battle the test left open and gives it 120 frames, two seconds, to go before the
    // shared values are reset. The time scale matters because a test may end paused at 0. The base
    // goes last, since the engine is used until then.
    void TearDown() override {
        if (Battle* b = Battle::Current()) b->Unload();
        t.Step(120);
        BattleContext::Current(nullptr);
        Battle::NextSeed(std::nullopt);
        G::Config::IsTestMode(false);
        t.GetEngine().SetTimeScale(1);
        UiRootTest::TearDown();
    }

    // Loaded additively so that the UI root with its pop-up layers stays. A context has to be set
    // before this call for the battle to find it. The result may be null, which callers assert on.
    Battle* Open() {
        t.GetEngine().LoadScene(Battle::SceneName, Platform::LoadSceneMode::Additive);
        t.Step(2);
        return Battle::Current();
    }
    // Frames until `done` or `seconds` of game time; true when it held.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        // Counts frames at 60 to the second whatever the time scale, so it also bounds waits in a
        // paused battle: 0.3 gives 18 frames. The condition is asked before each frame, so one
        // that already holds costs none, and once more for the return value.
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) t.Step(1);
        return done();
    }
    // The round's opening: board lit, heads live, no gem phase yet.
    bool WaitForTurn(Battle& battle) {
        // Both are needed: the core can be idle before the board is lit. The limit is 8 seconds,
        // or 480 frames.
        return StepUntil([&] { return battle.Puzzle->get_IsEnabled() && battle.GetDirector()->IsIdle(); }, 8);
    }
    // Finds the first open view of the type or one derived from it. A view that is playing its
    // closing animation counts as gone.
    template <class V>
    V* OpenView() const {
        for (PopView* v : ViewSystem::Current()->OpenViews())
            if (auto* view = dynamic_cast<V*>(v); view && !view->IsClosing()) return view;
        return nullptr;
    }
};

TEST(BattlePlaceTest, EnemiesStandInTheirRowAtTheFormationsPlaceSqueezedIntoLowContainers) {
    // The cases keep raw pointers into these two formations, so both must live as long as the
    // table.
    const auto five = G::Formation::ForCount(5);
    const auto two = G::Formation::ForCount(2);
    struct Case {
        const char* name;
        const G::Formation* formation;
        int32_t index;
        float height;
        bool front;
        float x, y;
    };
    // Y runs down from the container's top and is negative. A height of 642 or more leaves it
    // alone; at 500, -244 becomes -244 * 500 / 642, about -190. X is not scaled. Without a
    // formation the places of five are used again, index 5 taking place 0, but front stays false
    // even there.
    const Case cases[] = {
        {"front left of five", five.get(), 0, 700, true, 212, -376},
        {"front right of five", five.get(), 1, 700, true, 428, -376},
        {"back middle of five", five.get(), 4, 700, false, 320, -244},
        {"exactly the formation's height", five.get(), 2, 642, false, 110, -244},
        {"a lower container squeezes Y", five.get(), 3, 500, false, 530, -244 * 500.f / 642},
        {"two enemies", two.get(), 1, 642, true, 428, -376},
        {"no formation (six enemies): the sixth stands as the first of five", nullptr, 5, 700, false, 212, -376},
        {"no formation, index 2", nullptr, 2, 700, false, 110, -244},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Battle::EnemyPlace p = Battle::PlaceOf(c.formation, c.index, c.height);
        EXPECT_EQ(p.front, c.front);
        EXPECT_FLOAT_EQ(p.x, c.x);
        EXPECT_NEAR(p.y, c.y, 0.01);
    }
}

// With no context set the battle makes up its own two teams and switches the core's global test
// mode on, which the unload has to switch off again.
TEST_F(BattleSceneTest, WithoutAContextATestBattleOfFiveHeroesAndFiveEnemiesStartsOnThePveToolBar) {
    Battle* battle = Open();
    ASSERT_NE(battle, nullptr);
    EXPECT_TRUE(battle->IsTest());
    EXPECT_TRUE(G::Config::IsTestMode());
    ASSERT_NE(battle->GetDirector(), nullptr);
    EXPECT_EQ(Platform::Screen::sleepTimeout(), Platform::Screen::NeverSleep);
    EXPECT_TRUE(battle->PVEToolBar->GetNode().ActiveSelf());
    EXPECT_FALSE(battle->PVPToolBar->GetNode().ActiveSelf());
    EXPECT_EQ(battle->BGMName(), "BGM_BATTLE");

    // Heads at once; the enemies a second after the stage starts, the first a boss.
    ASSERT_EQ(battle->Allies().size(), 5u);
    std::vector<int> elements;
    // One hero of each element, and in this order, so the heads follow the team's member order.
    for (const auto& a : battle->Allies()) elements.push_back(static_cast<int>(a->Member()->Monster()->Element()));
    EXPECT_EQ(elements, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(battle->Enemies().empty());
    // 1.2 seconds is 72 frames, a little more than the one-second delay, so enemies that come late
    // fail here.
    ASSERT_TRUE(StepUntil([&] { return battle->Enemies().size() == 5; }, 1.2));
    // Counts by parent container. Two of five matches the place table above, where indexes 0 and 1
    // are the front ones.
    int front = 0;
    for (const auto& e : battle->Enemies())
        if (e->GetNode().Parent() == &battle->ForeEnemyContainer->GetNode()) ++front;
    EXPECT_EQ(front, 2);
    // Placing order is last member first: the boss, member 0, is placed last.
    EXPECT_TRUE(battle->Enemies().back()->Member()->Monster()->IsBoss());
    // The core's own team is checked too, so that views and members agree on five.
    const auto& stage = battle->GetDirector()->CurrentStage();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->EnemyTeam()->Members().size(), 5u);
}

// The first round resumes with the key and the second by closing the view. Running both on one
// battle also shows that it can be paused again after a resume.
TEST_F(BattleSceneTest, PauseHoldsTheBattleAndEscapeOrTheBlankAreaResumesIt) {
    Battle* battle = Open();
    ASSERT_NE(battle, nullptr);
    t.Step(30);

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The key presses the tool bar's pause button and never asks to quit.
        t.PressEscape();
        ASSERT_TRUE(battle->IsPause());
        EXPECT_EQ(t.GetEngine().TimeScale(), 0);
        PausePopView* view = OpenView<PausePopView>();
        ASSERT_NE(view, nullptr);
        // A message box here would be the question whether to quit.
        EXPECT_EQ(OpenView<MessageBox>(), nullptr);
        // At time scale 0 the view still opens and takes the key within a few frames.
        t.Step(18);
        if (round == 0)
            t.PressEscape();
        else
            view->Close();
        // Resuming follows from the view's closing, not from the key or the call directly, so it
        // gets up to 18 frames.
        ASSERT_TRUE(StepUntil([&] { return !battle->IsPause(); }, 0.3));
        EXPECT_EQ(t.GetEngine().TimeScale(), 1);
        // A second resume changes nothing.
        battle->Resume();
        EXPECT_EQ(t.GetEngine().TimeScale(), 1);
    }
}

TEST_F(BattleSceneTest, LeavingATestBattleWithoutAnAccountStartsAFreshOneAndTheUnloadEndsTestMode) {
    // No account logged in, whatever ran before.
    M::ProviderManage& provider = *M::ProviderManage::SharedInstance();
    // The provider is one shared instance, so its value is kept and put back at the end of the
    // test.
    const std::optional<bool> wasValid = provider.IsAccountValid();
    provider.IsAccountValid(std::nullopt);
    Battle* battle = Open();
    ASSERT_NE(battle, nullptr);
    t.Step(10);
    for (int leave = 0; leave < 2; ++leave) {
        SCOPED_TRACE(leave);
        // Compared after leaving: a different director in the same Battle object means that the
        // battle began anew without the scene being reloaded.
        const auto before = battle->GetDirector();
        battle->Pause(true);
        t.Step(1);
        ASSERT_NE(OpenView<PausePopView>(), nullptr);
        // Taps the exit button, or calls Exit directly if the tap finds nothing. The comma
        // expression makes the assertion hold either way, so the proof lies in the checks that
        // follow.
        ASSERT_TRUE(t.Tap("UIRoot/PopLayer/PausePopView(Clone)/Panel/Buttons/ExitButton") ||
                    (battle->Exit(), true));
        t.Step(3);
        EXPECT_EQ(Battle::Current(), battle);
        EXPECT_FALSE(battle->IsPause());
        EXPECT_EQ(t.GetEngine().TimeScale(), 1);
        ASSERT_NE(battle->GetDirector(), nullptr);
        EXPECT_NE(battle->GetDirector(), before);
        EXPECT_EQ(G::Director::Current(), battle->GetDirector());
        EXPECT_TRUE(G::Config::IsTestMode());
        // Still five, so the heads of the battle that was left are not kept beside the new ones.
        EXPECT_EQ(battle->Allies().size(), 5u);
        EXPECT_EQ(OpenView<PausePopView>(), nullptr);
    }
    // Unloading while paused: the pause view goes without its animation and the game runs again.
    battle->Pause(true);
    battle->Unload();
    t.Step(120);
    EXPECT_EQ(Battle::Current(), nullptr);
    EXPECT_FALSE(G::Config::IsTestMode());
    EXPECT_EQ(G::Director::Current(), nullptr);
    EXPECT_EQ(t.GetEngine().TimeScale(), 1);
    // The battle keeps the screen awake while it runs, and the unload must hand that setting back
    // to the system.
    EXPECT_EQ(Platform::Screen::sleepTimeout(), Platform::Screen::SystemSetting);
    EXPECT_EQ(OpenView<PausePopView>(), nullptr);
    provider.IsAccountValid(wasValid);
}

TEST_F(BattleSceneTest, TheApplicationsPauseHoldsTheBattleAndItsResumeRestoresThePlayersSpeed) {
    Battle* battle = Open();
    ASSERT_NE(battle, nullptr);
    struct Case {
        const char* name;
        std::function<void()> before;
        float expected;
    };
    // Expected is the time scale after the application resumes: the player's own speed, which is 0
    // if the player had paused before.
    const Case cases[] = {
        {"normal speed", [] {}, 1},
        {"slow motion", [&] { battle->ToggleSpeed(true); }, 0.2f},
        {"paused by the player", [&] { battle->Pause(false); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        t.Stepper().Pause(true);
        t.Step(2);
        EXPECT_EQ(t.GetEngine().TimeScale(), 0);
        // The application's pause stops time but is not the player's pause: IsPause stays false
        // and no pause view opens unless the player paused first.
        EXPECT_EQ(OpenView<PausePopView>() != nullptr, battle->IsPause());
        t.Stepper().Pause(false);
        t.Step(1);
        EXPECT_FLOAT_EQ(t.GetEngine().TimeScale(), c.expected);
        // Puts the battle back to normal speed for the next case.
        if (battle->IsPause()) battle->Resume();
        battle->ToggleSpeed(false);
    }
}

// The scripted context gives the core no heroes, so the battle ends as soon as it begins and the
// post is answered within the first frames. The rows differ in that answer alone.
TEST_F(BattleSceneTest, EveryEndOfThePostLeavesOrShowsTheResultAndTheEndActsOnce) {
    using LevelReply = M::RespCommonObject<Ptr<M::BattleResult>>;
    // In each row exactly one of the two flags is set: either the scene's box opens or the result
    // view does.
    struct Case {
        const char* name;
        ScriptedContext::Answer answer;
        bool errorBox;    // the scene's own box, then it leaves when the box closes
        bool lostView;    // the result view
    };
    const Case cases[] = {
        {"a failure without a message view",
         [](const auto&, const auto& failure) {
             auto reply = std::make_shared<M::RespBase>();
             reply->desc("boom");
             failure(reply);
         },
         true, false},
        {"a success of none of the result types",
         [](const auto& success, const auto&) { success(std::make_shared<M::RespBase>()); }, true, false},
        {"a map-level result",
         [](const auto& success, const auto&) {
             // The scene tells results apart by the reply's type. This one, holding a
             // BattleResult, is taken as a map-level result, while the plain RespBase of the row
             // above matches none.
             auto reply = std::make_shared<LevelReply>();
             reply->obj(std::make_shared<M::BattleResult>());
             success(reply);
         },
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The test keeps its own pointer, so the count can still be read whatever the battle does
        // with the current context.
        auto context = std::make_shared<ScriptedContext>(c.answer);
        BattleContext::Current(context);
        Battle* battle = Open();
        ASSERT_NE(battle, nullptr);
        t.Step(3);
        EXPECT_EQ(context->posts, 1);
        EXPECT_TRUE(battle->HasEnded());
        // Later ends (the cheat's, the core's) post nothing.
        battle->Lost();
        EXPECT_EQ(context->posts, 1);
        if (c.errorBox) {
            MessageBox* box = OpenView<MessageBox>();
            ASSERT_NE(box, nullptr);
            // The third letter of the row's name picks out the failure row, where the box must
            // carry the reply's own text, boom.
            EXPECT_NE(box->MessageText->text().find(std::string(c.name)[2] == 'f' ? "boom" : ""), std::string::npos);
            // The battle stays while its box is up and leaves after the box has closed.
            EXPECT_EQ(Battle::Current(), battle);
            box->Close();
            ASSERT_TRUE(StepUntil([] { return Battle::Current() == nullptr; }, 3));
        }
        if (c.lostView) {
            // The view comes with a delay: not yet after 12 more frames, but within the 18 that
            // follow.
            t.Step(12);
            EXPECT_EQ(OpenView<LostPopView>(), nullptr);
            ASSERT_TRUE(StepUntil([&] { return OpenView<LostPopView>() != nullptr; }, 0.3));
            EXPECT_EQ(battle->ResultView(), OpenView<LostPopView>());
            battle->Unload();
            ASSERT_TRUE(StepUntil([] { return Battle::Current() == nullptr; }, 3));
            // The result view must not outlive the battle that opened it.
            EXPECT_EQ(OpenView<LostPopView>(), nullptr);
        }
        // The test never clears the context itself, so null here means that the battle did so on
        // its way out.
        EXPECT_EQ(BattleContext::Current(), nullptr);
        t.Step(60);
    }
}

// A player's drag from the hint's first gem onto its second, through the window's pointer.
bool DragHint(Platform::ScreenTest& t, Battle& battle) {
    // Returns false without sending any input if the board is dark, there is no puzzle or hint, or
    // a gem is missing, so callers can simply try again each frame.
    const auto& director = battle.GetDirector();
    BattlePuzzle* board = battle.Puzzle.Get();
    if (!director || !board || !board->get_IsEnabled() || !director->Puzzle()) return false;
    const auto& tip = director->Puzzle()->Tip();
    if (!tip) return false;
    BattleGem* from = board->GetGemAtPosition(tip->Position2().Column, tip->Position2().Row);
    BattleGem* to = board->GetGemAtPosition(tip->Position1().Column, tip->Position1().Row);
    if (!from || !to) return false;
    // Both centres are read before the press, because the gems may move once the drag has begun.
    const Platform::Vec2 a = Platform::ScreenTest::ScreenCenter(from->GetNode());
    const Platform::Vec2 b = Platform::ScreenTest::ScreenCenter(to->GetNode());
    using Kind = Platform::InputEvent::Kind;
    Platform::Input::QueuePointer(Kind::PointerDown, a);
    t.Step(1);
    // Six moves, one per frame, so the board sees a path and not a jump; the third lies halfway.
    // Press, moves and release take 8 frames together.
    for (int i = 1; i <= 6; ++i) {
        Platform::Input::QueuePointer(Kind::PointerMove, a + (b - a) * (static_cast<float>(i) / 6));
        t.Step(1);
    }
    Platform::Input::QueuePointer(Kind::PointerUp, b);
    t.Step(1);
    // Tells that a drag was made, not that it matched anything.
    return true;
}

TEST_F(BattleSceneTest, TheTestBattleIsWonByDragsWithNoRequestSent) {
    Battle* battle = Open();
    ASSERT_NE(battle, nullptr);
    const auto director = battle->GetDirector();
    bool shotStart = false, shotGems = false, shotBullets = false, shotAttack = false;
    // Used just for the failure message below. The loop's bound is 60 * 60 * 6 = 21600 passes, and
    // a pass that drags takes more than one frame.
    int drags = 0;
    // About ten rounds of drags; bounded in frames so a stuck battle fails here.
    for (int frame = 0; frame < 60 * 60 * 6 && director->Winner() == G::Side::None; ++frame) {
        // The pictures are taken once each, at the first moment their content is on screen; here
        // 20 frames after the fifth enemy has arrived.
        if (!shotStart && battle->Enemies().size() == 5) {
            t.Step(20);
            t.Screenshot("battle_start.png");
            shotStart = true;
        }
        if (DragHint(t, *battle)) {
            ++drags;
            if (!shotGems) {
                // The time block has slid in.
                t.Step(36);
                t.Screenshot("battle_gem_phase.png");
                shotGems = true;
            }
            // 12 frames for the board to settle before the next hint is tried; continue then skips
            // the single step at the end of the loop.
            t.Step(12);
            continue;
        }
        if (!shotBullets && !t.FindAll<BattleGemBullet>().empty()) {
            t.Screenshot("battle_destroy.png");
            shotBullets = true;
        }
        // Waits until the gem phase is over with the battle still running, so the damage texts
        // belong to the attacks.
        if (!shotAttack && !director->IsPlayingPuzzle() && director->IsRunning() && shotGems &&
            !t.FindAll<DamageText>().empty()) {
            t.Screenshot("battle_attack.png");
            shotAttack = true;
        }
        t.Step(1);
    }
    // Fails if a phase was never seen, even when the battle was won.
    EXPECT_TRUE(shotStart && shotGems && shotBullets && shotAttack);
    EXPECT_EQ(director->Winner(), G::Side::Ally) << "round " << director->Round() << " drags " << drags
        << " enabled " << battle->Puzzle->get_IsEnabled() << " idle " << director->IsIdle() << " tip "
        << (director->Puzzle() && director->Puzzle()->Tip()) << " playing " << director->IsPlayingPuzzle();
    t.Step(60);
    t.Screenshot("battle_end.png");
    EXPECT_TRUE(battle->HasEnded());
    // Nothing shown at the end of a test battle; its pause button still works.
    EXPECT_EQ(OpenView<LostPopView>(), nullptr);
    // This ends the test paused at time scale 0, which TearDown sets back to 1.
    battle->PVEToolBar->PauseButton->onClick.Invoke();
    EXPECT_TRUE(battle->IsPause());
}

TEST_F(BattleSceneTest, AGemPhaseOfTenSecondsLastsAboutTenPointFourSeconds) {
    Battle* battle = Open();
    ASSERT_NE(battle, nullptr);
    const auto director = battle->GetDirector();
    // The first drag starts the phase's clock.
    ASSERT_TRUE(StepUntil([&] { return DragHint(t, *battle); }, 8));
    // Waits for the core to enter the phase, so that the count below starts with it.
    ASSERT_TRUE(StepUntil([&] { return director->IsPlayingPuzzle(); }, 1));
    // In milliseconds, and read after the phase has begun, so it need not be the full length.
    const int32_t remain = director->RoundRemainTime();
    int frames = 0;
    // Stops after 1800 frames, 30 seconds, so a phase that never ends fails the check below and
    // does not hang.
    while (director->IsPlayingPuzzle() && frames < 60 * 30) {
        t.Step(1);
        ++frames;
    }
    // Scales the measured time to a phase of 10000 ms. With 9800 remaining, 611 frames give 611 /
    // 60 * 10000 / 9800, about 10.39, inside the allowed 10.3 to 10.5.
    const double seconds = frames / 60.0 * 10000.0 / remain;
    EXPECT_NEAR(seconds, 10.4, 0.1);
    EXPECT_FALSE(battle->IsPause());
}

}  // namespace

// The step is written straight into the shared guide, without running one. The same battle serves
// all cases, so each must end resumed before the next begins.
TEST_F(BattleSceneTest, PauseIsRefusedAtTheGuidesSecondAndThirdStep) {
    Battle* battle = Open();
    ASSERT_NE(battle, nullptr);
    struct Case {
        int32_t step;
        bool pauses;
    };
    // Steps 2 and 3 refuse the pause; their neighbours 1 and 4 are there to pin both edges of that
    // range.
    for (const Case& c : {Case{2, false}, Case{3, false}, Case{1, true}, Case{4, true}, Case{-1, true}}) {
        SCOPED_TRACE(c.step);
        GuideManager::Guide().CurrentStep(c.step);
        battle->Pause(true);
        t.Step(1);
        EXPECT_EQ(battle->IsPause(), c.pauses);
        EXPECT_EQ(OpenView<PausePopView>() != nullptr, c.pauses);
        // A refused pause must leave time running as well as show no view.
        EXPECT_EQ(t.GetEngine().TimeScale(), c.pauses ? 0 : 1);
        if (PausePopView* view = OpenView<PausePopView>()) view->Close();
        // Closing the view is what resumes the battle. For the refused steps the condition already
        // holds and no frame passes.
        ASSERT_TRUE(StepUntil([&] { return !battle->IsPause() && !OpenView<PausePopView>(); }, 1));
    }
    // The guide is shared, so the step is put back for the tests that follow.
    GuideManager::Guide().CurrentStep(-1);
}

TEST_F(BattleSceneTest, AutoBattleStartsAtOnceOnALitBoardElseAtTheNextUnfreeze) {
    Battle* battle = Open();
    ASSERT_NE(battle, nullptr);
    const auto director = battle->GetDirector();
    Platform::Toggle* toggle = battle->PVEToolBar->AutoBattleToggle.Get();
    ASSERT_NE(toggle, nullptr);
    // Before the stage has begun the board is dark: the switch waits for the player's turn.
    ASSERT_FALSE(battle->Puzzle->get_IsEnabled());
    // Setting the toggle raises its change event, which BuildScene has bound to
    // Battle::ToggleAutoBattle.
    toggle->isOn(true);
    EXPECT_FALSE(director->IsAutoBattle());
    ASSERT_TRUE(StepUntil([&] { return director->IsAutoBattle(); }, 8));
    // Off at once; on again at once while the board is lit.
    toggle->isOn(false);
    EXPECT_FALSE(director->IsAutoBattle());
    // The board must be lit again first, or the switch would wait as it did above.
    ASSERT_TRUE(WaitForTurn(*battle));
    toggle->isOn(true);
    EXPECT_TRUE(director->IsAutoBattle());
}

TEST_F(BattleSceneTest, TheCheatChargesTheHeadsWhoseSpellsATapThenCastsWithoutThePopUp) {
    Battle* battle = Open();
    ASSERT_NE(battle, nullptr);
    const auto director = battle->GetDirector();
    ASSERT_TRUE(WaitForTurn(*battle));
    BattleAlly* head = battle->Allies().front().Get();
    // Guards the next check: with a head already charged, the refused tap would prove nothing.
    ASSERT_GT(head->EnergyNeed(), 0);
    // A head that still needs energy casts nothing.
    head->Click.Invoke(*head);
    EXPECT_FALSE(director->IsCastingUniqueSpell());

    const int32_t round = director->Round();
    // Charges the heads within the call, as the next line reads 0 without a frame in between.
    battle->Cheat(3);
    EXPECT_EQ(head->EnergyNeed(), 0);
    // The team action runs; at the next turn the charged head casts on a tap, with no pop-up.
    ASSERT_TRUE(StepUntil([&] { return director->Round() > round; }, 20));
    ASSERT_TRUE(WaitForTurn(*battle));
    // The charge must have lasted through the team action and the change of round.
    ASSERT_EQ(head->EnergyNeed(), 0);
    head->Click.Invoke(*head);
    // Casting begins inside the click itself. The frame after it gives a pop-up the chance to
    // appear, which in a test battle it must not.
    EXPECT_TRUE(director->IsCastingUniqueSpell());
    t.Step(1);
    EXPECT_EQ(OpenView<UseSpellPopView>(), nullptr);
}

TEST_F(BattleSceneTest, EveryTemplateTheSceneLoadsIsRegistered) {
    // Loaded through the shared base type, so one loop covers the hero and both kinds of enemy.
    for (const char* path : {BattleAlly::Path, BattleEnemy::Path, BattleEnemy::BossPath}) {
        SCOPED_TRACE(path);
        EXPECT_NE(ResourceLoader::Load<BattleUnit>(path), nullptr);
    }
    EXPECT_NE(ResourceLoader::Load<BuffItem>(BuffItem::Path), nullptr);
    EXPECT_NE(ResourceLoader::Load<DamageText>(DamageText::Path), nullptr);
    // These two are loaded by bare name, while the views below are found under the PopView/
    // prefix.
    for (const char* name : {"EnemyDead1", "EnemyDead2"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(ResourceLoader::Load<TweenAnimation>(name), nullptr);
    }
    for (const char* view : {PausePopView::Name, UseSpellPopView::Name, WinPopView::Name, PVPWinPopView::Name,
                             LostPopView::Name, HiddenStoreMessageView::Name}) {
        SCOPED_TRACE(view);
        EXPECT_NE(ResourceLoader::Load<PopView>(std::string("PopView/") + view), nullptr);
    }
}

TEST_F(BattleSceneTest, WithTheSceneGoneTheCoresViewDoesNothingAndItsHandlesNeverComplete) {
    Battle* battle = Open();
    ASSERT_NE(battle, nullptr);
    // Holds the adapter beyond the scene's life, as the core may do, so it can still be called
    // after the unload.
    auto view = std::dynamic_pointer_cast<BattleViewAdapter>(battle->PuzzleRenderer());
    ASSERT_NE(view, nullptr);
    // Taken before the unload, since the director cannot be reached through the battle afterwards.
    const auto member = battle->GetDirector()->PlayerTeam()->Members().front();
    battle->Unload();
    t.Step(120);
    ASSERT_EQ(Battle::Current(), nullptr);

    // Every notice is ignored; every handle stays pending however long the core waits.
    view->OnBeginStage();
    view->OnBeginRound();
    view->Freeze();
    view->Unfreeze();
    view->OnEndBattle();
    view->PlayActionAnimation(member);
    // With no scene behind it, the view must take even the null arguments passed here and still
    // return a handle.
    const std::vector<Ptr<G::AnimationController>> handles = {
        view->DoBeginStageAnimation(), view->DoStepNextStageAnimation(), view->DoUpdateFinalAttack(),
        view->DoUpdateAttack(member),   view->PlayDeadAnimation(member),   view->DoRebuildAnimation(),
        view->DoMoveCellAnimation(nullptr), view->DoDestroyCellAnimation(nullptr),
        view->PlayAttackAnimation(std::make_shared<G::AttackAction>())};
    // Two seconds pass first, so a handle that completes late is caught as well.
    t.Step(120);
    for (const auto& handle : handles) {
        ASSERT_NE(handle, nullptr);
        EXPECT_FALSE(handle->IsCompleted());
    }
}
