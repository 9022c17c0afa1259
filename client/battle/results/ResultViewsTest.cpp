// The result and pause views on their own, stepped frame by frame: the win view's routine and its
// timings, the loss view's variants and tips, the pause view's switches at time scale 0, and the
// result views' hero head.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/director/Director.h"
#include "battle/director/TestBattle.h"
#include "client/app/guide/GuideManager.h"
#include "client/battle/context/PVEBattleContext.h"
#include "client/battle/results/BattleResults.h"
#include "client/battle/results/ExpCardHead.h"
#include "client/battle/results/LostPopView.h"
#include "client/battle/results/PausePopView.h"
#include "client/battle/results/WinPopView.h"
#include "client/ui/sound/SoundSystem.h"
#include "client/ui/testing/UiRootFixture.h"
#include "client/ui/views/MessageBox.h"
#include "model/game/SpecialIds.h"
#include "platform/media/Resources.h"
#include "platform/ui/Input.h"
#include "platform/ui/Screen.h"

namespace {

namespace G = Zentro::Glimmark;
namespace M = Zentro::Glimmark::Model;
using namespace Platform;

// Common ground for the tests below: the result templates are registered before a test body runs,
// so ShowView can find the views by name.
class ResultViewsTest : public UiTesting::UiRootTest {
protected:
    void SetUp() override {
        UiRootTest::SetUp();
        BattleResults::RegisterTemplates(Resources::Instance());
    }
    void TearDown() override {
        // The time scale belongs to the engine and the pause test leaves it at 0, so it is put
        // back before the base fixture winds down.
        t.GetEngine().SetTimeScale(1);
        UiRootTest::TearDown();
    }

    // Names from the root down to the node, joined by slashes, as in "Root/Content/Buttons"; Tap
    // is given its target in this form.
    static std::string PathOf(const Node& node) {
        std::string path = node.Name();
        for (const Node* p = node.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
        return path;
    }
    void TapBlank() {
        // Near the screen's corner, clear of the panel, so the tap lands on the view's dimming
        // image. Press and release are queued together and handled within the one step.
        Input::QueuePointer(InputEvent::Kind::PointerDown, {5, 5});
        Input::QueuePointer(InputEvent::Kind::PointerUp, {5, 5});
        t.Step(1);
    }
    // Closed, or already gone with its close.
    static bool Closed(const Ref<PopView>& view) { return !view.Get() || view->isClosed(); }
    // Real seconds, whatever the time scale.
    void Wait(double seconds) { t.Stepper().StepSeconds(seconds); }
};

// --- the map level's win view

// What the win view's routine did and when, in seconds after the view reported itself shown.
struct WinTimeline {
    // A time of -1, here and in the fields below, means the moment was not seen while following.
    std::vector<double> starsAt;  // each star's coloured star starting to grow
    double coinsAt = -1;          // the coins starting to count
    double coinsDoneAt = -1;      // and reaching the result's
    double buttonsAt = -1;        // the buttons taking taps
};

// Opens win views and times their routine. shown_ is the clock shared by Open, which resets it,
// and Follow, which advances it, so a second Follow on the same view goes on from where the first
// stopped.
class WinViewTest : public ResultViewsTest {
protected:
    // What Follow adds to its clock for a step, so its times hold for steps of a sixtieth of a
    // second.
    static constexpr double Frame = 1.0 / 60;

    // The star count goes in unclamped, so a test can claim too many or too few. Rewards and cards
    // start as empty lists rather than null, ready for a test to push into.
    static M::Ptr<M::BattleResult> Result(int stars, int32_t coins = 1000) {
        auto result = std::make_shared<M::BattleResult>();
        result->star(stars);
        result->gotCoin(coins);
        result->gotExp(40);
        result->canRebattle(true);
        result->rewards(std::make_shared<M::List<M::Ptr<M::LevelReward>>>());
        result->battleCards(std::make_shared<M::List<M::Ptr<M::BattleCard>>>());
        return result;
    }
    static M::Ptr<M::LevelReward> Reward(int32_t itemId, int32_t count = 1) {
        auto reward = std::make_shared<M::LevelReward>();
        reward->itemId(itemId);
        reward->itemCount(count);
        return reward;
    }
    WinPopView* Open(const M::Ptr<M::BattleResult>& result) {
        auto* view = dynamic_cast<WinPopView*>(Root()->ShowView(WinPopView::Name));
        if (!view) return nullptr;
        view->Setup(result);
        // Back to "not shown yet" before subscribing, or the time of the view from the previous
        // case would count on. The view's own report then starts the clock at 0.
        shown_ = -1;
        view->Showed().Subscribe([this] { shown_ = 0; });
        return view;
    }
    // Frame by frame until the buttons take taps, for at most `limit` s more of the shown view.
    WinTimeline Follow(WinPopView& view, double limit = 8) {
        WinTimeline line;
        line.starsAt.assign(view.Stars.size(), -1);
        // The end of the count is recognised by its text. For a result of 0 coins that text is
        // "+0" from the start, so coinsDoneAt is noted at once and coinsAt stays -1.
        const std::string coins = "+" + std::to_string(view.result() ? view.result()->gotCoin() : 0);
        // The limit runs from the present clock: called again at 3 s with a limit of 1, this
        // follows until 4 s. Before the view is shown it counts from 0.
        const double until = std::max(shown_, 0.0) + limit;
        // The frame cap ends the loop even when the view never reports itself shown: 1200 steps
        // are 20 s.
        for (int frame = 0; frame < 1200 && (shown_ < 0 || shown_ < until); ++frame) {
            t.Step(1);
            if (shown_ < 0) continue;
            // Counted after the step, so whatever happens in the very frame of the report is noted
            // at 1/60 s, not 0. The tests' tolerance of 0.06 s is a little over three frames and
            // takes this in.
            shown_ += Frame;
            for (size_t i = 0; i < view.Stars.size(); ++i)
                if (line.starsAt[i] < 0 && view.Stars[i]->ColorStar->localScale().x > 0) line.starsAt[i] = shown_;
            const std::string gold = view.GoldText->text();
            if (line.coinsAt < 0 && gold != "+0") line.coinsAt = shown_;
            if (line.coinsDoneAt < 0 && gold == coins) line.coinsDoneAt = shown_;
            // Looked at last, so coins that finish in the same frame as the buttons wake are still
            // noted before the loop ends.
            if (view.ButtonContainer->interactable) {
                line.buttonsAt = shown_;
                break;
            }
        }
        return line;
    }
    double shown_ = -1;
};

TEST_F(WinViewTest, StarsPop04sApartAndTheRoutineGoesOnHalfASecondAfterTheLast) {
    // goesOnAt is the last pop plus half a second: three stars pop at 0, 0.4 and 0.8, so the coins
    // start at 1.3; one star gives 0.5, and none lets them start at once.
    struct Case {
        int star;
        std::vector<double> popsAt;  // -1: never
        double goesOnAt;
    };
    const Case cases[] = {
        {3, {0, 0.4, 0.8}, 1.3},
        {1, {0, -1, -1}, 0.5},
        {0, {-1, -1, -1}, 0},
        // A result claims no more stars than the view has, and no fewer than none.
        {5, {0, 0.4, 0.8}, 1.3},
        {-2, {-1, -1, -1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.star);
        WinPopView* view = Open(Result(c.star));
        ASSERT_NE(view, nullptr);
        // Fatal, because the loop below reads three entries of starsAt, which Follow sizes by the
        // view's own stars.
        ASSERT_EQ(view->Stars.size(), 3u);
        const WinTimeline line = Follow(*view);
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            if (c.popsAt[i] < 0)
                EXPECT_LT(line.starsAt[i], 0);
            else
                EXPECT_NEAR(line.starsAt[i], c.popsAt[i], 0.06);
        }
        EXPECT_NEAR(line.coinsAt, c.goesOnAt, 0.06);
        // Closed before its end, it still lets the level-up pop-up show.
        Root()->PreventPopLevelUp(true);
        view->Close();
        // Gives the closing view time to finish before the next case opens another.
        Wait(0.5);
        EXPECT_FALSE(Root()->PreventPopLevelUp());
    }
}

TEST_F(WinViewTest, RewardItemsGrow01sApartAndOnlyRealItemsAreWaitedFor) {
    using Ids = M::SpecialIds;
    // noItemText is true just for the empty reward list: coins and experience alone make no item,
    // yet count as a reward, so the text stays hidden for them.
    struct Case {
        const char* name;
        std::vector<int32_t> rewards;
        bool noItemText;
        size_t items;
        double itemsTake;  // from the coins' end to the buttons
    };
    std::vector<int32_t> twelve;
    // The fixture's six item pictures, each twice.
    for (int32_t i = 0; i < 12; ++i) twelve.push_back(10001 + i % 6);
    // Both waits fit a tenth of a second an item and 0.2 s more: 12 * 0.1 + 0.2 = 1.4 and 2 * 0.1
    // + 0.2 = 0.4. Coins and experience add nothing, so the mixed list waits for its two items
    // only.
    const Case cases[] = {
        {"coins and experience only", {Ids::Coin, Ids::Exp}, false, 0, 0},
        {"no reward at all", {}, true, 0, 0},
        {"twelve items", twelve, false, 12, 1.4},
        {"two items among coins", {Ids::Coin, 10001, Ids::Exp, 10002}, false, 2, 0.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No stars, so the routine reaches the coins without the pops' delay.
        M::Ptr<M::BattleResult> result = Result(0);
        for (int32_t id : c.rewards) result->rewards()->push_back(Reward(id, 3));
        WinPopView* view = Open(result);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->NoItemText->GetNode().ActiveSelf(), c.noItemText);
        ASSERT_EQ(view->items().size(), c.items);
        // The items exist from Setup on but stay inactive until the routine brings them in.
        for (const auto& item : view->items()) EXPECT_FALSE(item->GetNode().ActiveSelf());
        const WinTimeline line = Follow(*view);
        // These two checks must stay fatal and come before the subtraction: if neither moment were
        // seen, -1 - -1 = 0 would pass for the cases that expect no wait.
        ASSERT_GE(line.coinsDoneAt, 0);
        ASSERT_GE(line.buttonsAt, 0);
        EXPECT_NEAR(line.buttonsAt - line.coinsDoneAt, c.itemsTake, 0.06);
        for (const auto& item : view->items()) {
            // By the time the buttons take taps, the last item has grown to full size too.
            EXPECT_TRUE(item->GetNode().ActiveSelf());
            EXPECT_FLOAT_EQ(item->GetNode().LocalScale().x, 1);
        }
        if (c.items == 12) t.Screenshot("battle_view_WinPopView_items.png");
        view->Close();
        Wait(0.5);
    }
}

TEST_F(WinViewTest, TheRestartButtonIsOfferedOnlyOutsideTheGuideAndWhereTheLevelAllowsIt) {
    GuideManager& guide = GuideManager::Guide();
    // The guide is shared with whatever else runs in this process, so its step is remembered here
    // and put back at the end.
    const int32_t step = guide.CurrentStep();
    // A guideStep of -1 stands for no guide running. The last case allows the rebattle and still
    // expects no button, which shows that the guide overrules the level.
    struct Case {
        const char* name;
        bool canRebattle;
        int32_t guideStep;
        bool restart;
    };
    for (const Case& c : {Case{"allowed", true, -1, true}, Case{"not allowed", false, -1, false},
                          Case{"while guiding", true, 2, false}}) {
        SCOPED_TRACE(c.name);
        guide.CurrentStep(c.guideStep);
        M::Ptr<M::BattleResult> result = Result(2);
        result->canRebattle(c.canRebattle);
        WinPopView* view = Open(result);
        ASSERT_NE(view, nullptr);
        // Raised by hand, so the check below can only hold if the routine itself lowered it.
        Root()->PreventPopLevelUp(true);
        EXPECT_GE(Follow(*view).buttonsAt, 0);
        // Taps are accepted before the row has faded in; this wait lets alpha reach the 1 expected
        // below.
        Wait(1.1);
        EXPECT_EQ(view->RestartButton->GetNode().ActiveSelf(), c.restart);
        // Alone, the way out stands in the middle.
        Node* exit = view->ButtonContainer->GetNode().Find("ExitButton");
        ASSERT_NE(exit, nullptr);
        // Two truths compared: the exit is at 0 exactly when the restart button is hidden. With
        // both shown, neither is in the middle.
        EXPECT_EQ(RectTransform::Of(*exit).anchoredPosition().x == 0, !c.restart);
        EXPECT_FLOAT_EQ(view->ButtonContainer->alpha, 1);
        // The end of the routine lets the level-up pop-up show and the screen sleep again.
        EXPECT_FALSE(Root()->PreventPopLevelUp());
        EXPECT_EQ(Screen::sleepTimeout(), Screen::SystemSetting);
        view->Close();
        Wait(0.5);
    }
    guide.CurrentStep(step);
}

TEST_F(WinViewTest, SetupFillsTheHeadsTheUnlockTextAndTheMusic) {
    GuideManager& guide = GuideManager::Guide();
    const int32_t step = guide.CurrentStep();
    guide.CurrentStep(-1);
    M::Ptr<M::BattleResult> result = Result(3, 250);
    // One hero without a gain and one with 35, so the heads' order and both texts can be told
    // apart below.
    for (int32_t gain : {0, 35}) {
        auto card = std::make_shared<M::BattleCard>();
        card->cardId(1);
        card->cardLv(3);
        card->gotExp(gain);
        result->battleCards()->push_back(card);
    }
    result->rewards()->push_back(Reward(10001, 2));
    struct Case {
        bool sweep, autoBattle;
        std::string text;
    };
    const Case cases[] = {
        {true, true, "已解锁本关自动战斗和扫荡功能"},
        {false, true, "已解锁本关自动战斗"},
        {true, false, "已解锁本关扫荡功能"},
        {false, false, "已解锁新功能"},  // the template's own, never shown
    };
    // The same result serves the four cases, with just the two unlock flags rewritten before Setup
    // reads them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        result->canSweep(c.sweep);
        result->canAutoBattle(c.autoBattle);
        // Emptied for each case, or the clip noted in the first would satisfy the check in the
        // later ones.
        sound.calls.clear();
        WinPopView* view = Open(result);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->UnlockText->text(), c.text);
        ASSERT_EQ(view->headList().size(), 2u);
        EXPECT_EQ(view->headList()[0]->Exp->text(), "+0");
        EXPECT_EQ(view->headList()[1]->Exp->text(), "+35");
        // The heads must hang in the view's own container; comparing node addresses proves it is
        // that very one and not another of the same name.
        EXPECT_EQ(&view->headList()[1]->GetNode().Parent()->GetComponent<RectTransform>()->GetNode(),
                  &view->AllyHeadContainer->GetNode());
        // Setup leaves the coins at "+0"; the 250 appears only once Follow has run the routine.
        EXPECT_EQ(view->GoldText->text(), "+0");
        Follow(*view);
        EXPECT_EQ(view->GoldText->text(), "+250");
        // When neither flag is set the text stays see-through, so the template's wording checked
        // above is never seen.
        EXPECT_NEAR(view->UnlockText->color.a, c.sweep || c.autoBattle ? 1 : 0, 1e-4);
        EXPECT_NE(std::find(sound.calls.begin(), sound.calls.end(), "sound BGM_WIN"), sound.calls.end());
        if (c.sweep && c.autoBattle) {
            Wait(1.2);
            t.Screenshot("battle_view_WinPopView.png");
        }
        view->Close();
        Wait(0.5);
    }
    guide.CurrentStep(step);
}

TEST_F(WinViewTest, TheLentHerosOwnerIsAskedOnlyInALevelBattleWithOne) {
    auto handler = std::make_shared<G::Testing::TestBattleHandler>();
    auto striker = std::make_shared<M::FriendCard>();
    striker->nickName("小明");
    striker->tid(42);
    // Three cases single out the two conditions: a level battle and a lent hero. The arena case
    // has the hero and is still not asked about him.
    struct Case {
        const char* name;
        bool pvp;
        bool withStriker;
        bool asks;
    };
    for (const Case& c : {Case{"a level with a lent hero", false, true, true}, Case{"a level without", false, false, false},
                          Case{"an arena fight", true, true, false}}) {
        SCOPED_TRACE(c.name);
        // Neither director nor context is passed to the view. The director is created before the
        // view opens and kept until it has closed, so that the battle's kind is settled for the
        // whole of the routine.
        M::Ptr<G::Director> director = c.pvp ? G::Director::CreatePVPDirector(handler, std::make_shared<G::DestroyRecord>())
                                             : G::Director::CreatePVEDirector(handler, nullptr);
        auto context = std::make_shared<PVEBattleContext>(0.f, nullptr);
        if (c.withStriker) context->Striker(striker);
        BattleContext::Current(context);
        M::Ptr<M::BattleResult> result = Result(1);
        // Allowed in all three cases, so a missing question cannot be put down to this flag.
        result->canAddFriend(true);
        WinPopView* view = Open(result);
        ASSERT_NE(view, nullptr);
        // With one star the routine goes on after 0.5 s, so 3 s are ample to reach the question.
        // When it is asked, the buttons never wake and Follow runs its limit out.
        const WinTimeline line = Follow(*view, 3);
        MessageBox* box = nullptr;
        // Boxes that are inactive or already closing are passed over, so one left from an earlier
        // case is not taken for this question.
        for (MessageBox* open : t.FindAll<MessageBox>())
            if (open->GetNode().ActiveInHierarchy() && !open->IsClosing()) box = open;
        const bool asked = box != nullptr;
        EXPECT_EQ(asked, c.asks);
        if (asked) {
            EXPECT_EQ(box->MessageText->text(), "是否添加 小明 为好友？");
            // The routine waits for the answer: no ways out meanwhile.
            EXPECT_LT(line.buttonsAt, 0);
            t.Screenshot("battle_view_WinPopView_friend.png");
            ASSERT_TRUE(t.Tap(PathOf(box->CancelButton->GetNode())));
            // Declining must let the routine go on. The clock still stands at about 3 s, so the
            // limit of 1 gives it one second more.
            EXPECT_GE(Follow(*view, 1).buttonsAt, 0);
        } else {
            EXPECT_GE(line.buttonsAt, 0);
        }
        view->Close();
        Wait(0.5);
        // Taken down in reverse: the view is closed first, then the context it could read is
        // cleared, then the director goes.
        BattleContext::Current(nullptr);
        director->Dispose();
    }
}

// --- the loss view

TEST_F(ResultViewsTest, ALossShowsItsTipsAndFadesItsButtonsIn) {
    // One handler serves both kinds of battle. The loop runs the same view as a level and as an
    // arena fight, and `pvp` decides which half of its parts should be shown.
    auto handler = std::make_shared<G::Testing::TestBattleHandler>();
    for (const bool pvp : {false, true}) {
        SCOPED_TRACE(pvp ? "arena" : "level");
        M::Ptr<G::Director> director = pvp ? G::Director::CreatePVPDirector(handler, std::make_shared<G::DestroyRecord>())
                                           : G::Director::CreatePVEDirector(handler, nullptr);
        sound.calls.clear();
        auto* view = dynamic_cast<LostPopView*>(Root()->ShowView(LostPopView::Name));
        ASSERT_NE(view, nullptr);
        bool shown = false;
        view->Showed().Subscribe([&] { shown = true; });
        // Steps until the view reports itself shown, for at most 120 frames, so a view that never
        // does fails the assertion instead of hanging the test.
        for (int i = 0; i < 120 && !shown; ++i) t.Step(1);
        ASSERT_TRUE(shown);
        EXPECT_EQ(view->StarPanel->GetNode().ActiveSelf(), !pvp);
        EXPECT_EQ(view->RetryButton->GetNode().ActiveSelf(), !pvp);
        Node* exit = view->ButtonContainer->GetNode().Find("ExitButton");
        ASSERT_NE(exit, nullptr);
        // In the arena there is no retry, so the exit button moves to the middle; in a level the
        // two share the row and neither stands at 0.
        EXPECT_EQ(RectTransform::Of(*exit).anchoredPosition().x == 0, pvp);
        EXPECT_EQ(view->PVETipRect->GetNode().ActiveSelf(), !pvp);
        EXPECT_EQ(view->PVPTipRect->GetNode().ActiveSelf(), pvp);
        EXPECT_NE(std::find(sound.calls.begin(), sound.calls.end(), "sound BGM_LOST"), sound.calls.end());
        // Interactable at once, seen after half a second, whole a second later.
        EXPECT_TRUE(view->ButtonContainer->interactable);
        // Measured from the report: at 0.45 s the row is still unseen, at 1.05 s it is about
        // halfway through its fade, and at 1.55 s it is whole.
        Wait(0.45);
        EXPECT_FLOAT_EQ(view->ButtonContainer->alpha, 0);
        Wait(0.6);
        EXPECT_GT(view->ButtonContainer->alpha, 0.3f);
        Wait(0.5);
        EXPECT_FLOAT_EQ(view->ButtonContainer->alpha, 1);
        t.Screenshot(pvp ? "battle_view_LostPopView_arena.png" : "battle_view_LostPopView.png");
        // Neither a blank tap nor Escape closes it.
        TapBlank();
        t.PressEscape();
        t.Step(2);
        EXPECT_FALSE(view->IsClosing());
        view->Close();
        Wait(0.5);
        director->Dispose();
    }
}

// The town, recording where it was asked to go.
class Main : public GameScene {
    GLIM_COMPONENT(Main)

public:
    // Static, because the engine builds the component when the scene opens and the test holds no
    // pointer to it; the list can be read without one.
    static inline std::vector<std::string> visits;
    void Navigate(const std::string& uri) override { visits.push_back(uri); }
};

TEST_F(ResultViewsTest, TheLossTipsMarkWhatToRaiseAndOpenItsScreen) {
    t.GetEngine().AddScene("Main", [](Engine& e) { e.CreateNode("Main").AddComponent<Main>(); });
    // The list outlives a single test, so it is emptied before the first tap.
    Main::visits.clear();
    GuideManager& guide = GuideManager::Guide();
    struct Case {
        const char* button;
        GuideManager::UpGuide step;
        const char* uri;
    };
    // Each opens the town at that screen.
    const Case cases[] = {
        {"GuideLevelUp", GuideManager::UpGuide::Level, "/Altar"},
        {"GuideSkillUp", GuideManager::UpGuide::Spell, "/Altar"},
        {"GuideEquipUp", GuideManager::UpGuide::Equip, "/Alchemist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Cleared for every case, so the step read after the tap must have been set by that tap.
        guide.UpGuideStep(GuideManager::UpGuide::None);
        auto* view = dynamic_cast<LostPopView*>(Root()->ShowView(LostPopView::Name));
        ASSERT_NE(view, nullptr);
        // Lets the opening animation pass, so the tap reaches the button.
        Wait(0.5);
        Node* tip = view->PVETipRect->GetNode().Find(c.button);
        ASSERT_NE(tip, nullptr);
        // Remembered before the tap; the loop then steps until the town records a visit, for at
        // most 600 frames, and the size check rejects a second visit noted by then.
        const size_t visited = Main::visits.size();
        ASSERT_TRUE(t.Tap(PathOf(*tip)));
        EXPECT_EQ(guide.UpGuideStep(), c.step);
        for (int i = 0; i < 600 && Main::visits.size() == visited; ++i) t.Step(1);
        ASSERT_EQ(Main::visits.size(), visited + 1);
        EXPECT_EQ(Main::visits.back(), c.uri);
        if (!view->IsClosing()) view->Close();
        Wait(0.5);
    }
    guide.UpGuideStep(GuideManager::UpGuide::None);
}

// --- the pause view

TEST_F(ResultViewsTest, ThePauseSwitchesWriteTheMutesAndABlankTapClosesItAtTimeScale0) {
    // The view finds the system through SoundSystem::Current, so one has to be built before the
    // view's first frame, when the switches are filled in.
    SoundSystem& system = SoundSystem::Build(t.GetEngine(), Root()->GetNode());
    // The mutes start out different, so a view that mixed up its two switches would show it.
    system.IsMusicMute(true);
    system.IsSoundMute(false);
    t.Step(1);
    // Stopped before the view opens, as in a paused battle; an animation on scaled time would
    // never finish from here on.
    t.GetEngine().SetTimeScale(0);
    // Kept as a Ref because the view may be gone once closed; Closed below accepts an empty one.
    const Ref<PopView> ref(Root()->ShowView(PausePopView::Name));
    auto* view = dynamic_cast<PausePopView*>(ref.Get());
    ASSERT_NE(view, nullptr);
    Wait(0.4);
    ASSERT_TRUE(view->get_IsEnabled());
    // The switches show the mutes as they are.
    EXPECT_TRUE(view->BGMToggle->isOn());
    EXPECT_FALSE(view->SoundToggle->isOn());
    t.Screenshot("battle_view_PausePopView.png");
    // Starts on, so one tap unmutes the music. The sound switch starts off and is tapped twice,
    // which proves both directions.
    ASSERT_TRUE(t.Tap(PathOf(view->BGMToggle->GetNode())));
    EXPECT_FALSE(system.IsMusicMute());
    ASSERT_TRUE(t.Tap(PathOf(view->SoundToggle->GetNode())));
    EXPECT_TRUE(system.IsSoundMute());
    ASSERT_TRUE(t.Tap(PathOf(view->SoundToggle->GetNode())));
    EXPECT_FALSE(system.IsSoundMute());
    // Without a battle its ways out do nothing; its retry can be taken away.
    ASSERT_TRUE(t.Tap(PathOf(view->RetryButton->GetNode())));
    EXPECT_FALSE(view->IsClosing());
    view->RetryButton->GetNode().SetActive(false);
    t.Step(1);
    t.Screenshot("battle_view_PausePopView_noretry.png");
    TapBlank();
    // Real time again: with the engine's time stopped, only a close on unscaled time can be over
    // by now.
    Wait(0.4);
    EXPECT_TRUE(Closed(ref));
    // Leaves the music unmuted even if the tap above failed to, since that check does not end the
    // test.
    system.IsMusicMute(false);
}

// --- the result views' hero head

class ExpCardHeadTest : public ResultViewsTest {
protected:
    // Builds a head on a live holder rather than inside a view, and steps one frame before the
    // test uses it.
    ExpCardHead& Head() {
        Node& holder = t.GetEngine().CreateNode("Heads", &Root()->GetNode());
        RectTransform::Of(holder).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200}, {0, 0});
        ExpCardHead& head = ExpCardHead::BuildTemplate(t.GetEngine(), holder);
        t.Step(1);
        return head;
    }
};

TEST_F(ExpCardHeadTest, ABattleCardShowsItsGainAUserCardNoneAndAnotherKindChangesNothing) {
    ExpCardHead& head = Head();
    auto none = std::make_shared<M::BattleCard>();
    none->gotExp(0);
    head.Setup(none);
    EXPECT_EQ(head.card(), none);
    EXPECT_EQ(head.Exp->text(), "+0");
    // With no gain the bar has nowhere to go: it begins and ends at the same experience.
    EXPECT_EQ(head.ExpProgress->beginExperience().Exp, head.ExpProgress->finalExperience().Exp);

    auto gained = std::make_shared<M::BattleCard>();
    gained->gotExp(35);
    head.Setup(gained);
    EXPECT_EQ(head.Exp->text(), "+35");

    // A marker text that Setup would not produce: if it is replaced, the head was filled again; if
    // it survives, the card was ignored.
    head.Exp->text("kept");
    head.Setup(std::make_shared<M::UserCard>());
    EXPECT_EQ(head.Exp->text(), "+0");

    // A friend's hero is a card of another kind: the head stays as it was.
    head.Exp->text("kept");
    const auto before = head.card();
    head.Setup(std::make_shared<M::FriendCard>());
    // Null is treated like the foreign kind of card: neither the text nor the remembered card
    // changes.
    head.Setup(nullptr);
    EXPECT_EQ(head.Exp->text(), "kept");
    EXPECT_EQ(head.card(), before);
}

TEST_F(ExpCardHeadTest, TwoLevelUpsWithinASecondFloatTheTextOnce) {
    ExpCardHead& head = Head();
    head.Setup(std::make_shared<M::BattleCard>());
    Node& text = head.LevelUpText->GetNode();
    RectTransform& rect = RectTransform::Of(text);
    EXPECT_FALSE(text.ActiveSelf());

    // Raised directly, so the text's flight is tested without running the bar through a level.
    head.ExpProgress->LevelUp().Raise();
    EXPECT_TRUE(text.ActiveSelf());
    EXPECT_FLOAT_EQ(head.LevelUpText->color.a, 1);
    // The flight goes from -20 up to 20, where the last position check finds it.
    EXPECT_FLOAT_EQ(rect.anchoredPosition().y, -20);
    Wait(0.5);
    const float halfway = rect.anchoredPosition().y;
    EXPECT_GT(halfway, -20);
    // The second one changes nothing: the text goes on from where it is.
    head.ExpProgress->LevelUp().Raise();
    t.Step(1);
    // A restart would have thrown the text back to -20, below where it stood at half a second.
    EXPECT_GE(rect.anchoredPosition().y, halfway);
    Wait(0.3);
    EXPECT_LT(head.LevelUpText->color.a, 1);
    // About 1.1 s after the first level-up. Had the second one, at 0.5 s, begun the flight anew,
    // the text would be only 0.6 s into it and still showing.
    Wait(0.3);
    EXPECT_FALSE(text.ActiveSelf());
    EXPECT_FLOAT_EQ(rect.anchoredPosition().y, 20);

    // Once gone, the next level-up shows it again.
    head.ExpProgress->LevelUp().Raise();
    EXPECT_TRUE(text.ActiveSelf());
    EXPECT_FLOAT_EQ(head.LevelUpText->color.a, 1);

}

}  // namespace
