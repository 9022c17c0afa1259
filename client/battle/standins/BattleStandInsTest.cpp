// Whole battles from the stand-ins against the loopback servers, on a new device started as the
// client starts: logged in, into the town, then a map level and an arena fight begun from their
// screens, played until the scene's Win() or Lost(), through the result views and back out.
#include <gtest/gtest.h>

#include <string>

#include "client/battle/results/PausePopView.h"
#include "client/battle/standins/StandInBattleTest.h"
#include "platform/ui/Input.h"

namespace {

using namespace BattleTesting;
using BattleStandInsTest = StandInBattleTest;

TEST_F(BattleStandInsTest, ALevelFromTheMapIsWonLeftLostRetriedRestartedAndLeftFromThePause) {
    StartInTown();
    NavigationManager::Instance().Navigate("Map");
    Platform::Button* first = FirstSubLevel();
    ASSERT_NE(first, nullptr);
    t->Screenshot("battle_standin_map.png");
    const size_t begun = Seen(kLevelBegin);
    ASSERT_TRUE(t->Tap(PathOf(first->GetNode())));

    Battle* battle = Playing();
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(Seen(kLevelBegin), begun + 1);
    auto context = std::dynamic_pointer_cast<PVEBattleContext>(BattleContext::Current());
    ASSERT_NE(context, nullptr);
    ASSERT_TRUE(context->Level() && context->SubLevel() && context->BattleInfo() && context->Session());
    EXPECT_EQ(first->GetNode().Name(), "SubLevel" + std::to_string(context->SubLevel()->tid()));
    EXPECT_EQ(context->BattleInfo()->subLevelId(), context->SubLevel()->tid());
    EXPECT_EQ(context->BattleInfo()->levelId(), context->Level()->tid());
    EXPECT_FALSE(context->BattleInfo()->token().empty());
    EXPECT_EQ(context->BattleInfo()->token(), context->Session()->token());
    ASSERT_TRUE(context->BattleInfo()->userCards());
    EXPECT_EQ(context->BattleInfo()->userCards()->size(), TeamSize());
    EXPECT_EQ(context->Striker(), nullptr);
    EXPECT_EQ(context->EntryUri(), "Map");
    const std::string retry = context->RetryUri();
    EXPECT_EQ(retry, "/Map/Normal/" + std::to_string(context->Level()->tid()) + "/" +
                         std::to_string(context->SubLevel()->tid()) + "/vs");

    // Won: the result posted once; the win view shows it, counts the coins the reply gave and
    // offers the ways out at the end of its animation.
    const size_t ended = Seen(kLevelEnd);
    battle->Win();
    auto* win = ResultOf<WinPopView>(*battle);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(Seen(kLevelEnd), ended + 1);
    ASSERT_NE(win->result(), nullptr);
    EXPECT_GE(win->result()->star(), 1);
    ASSERT_TRUE(PumpUntil([&] { return win->ButtonContainer->interactable; }));
    EXPECT_EQ(win->GoldText->text(), "+" + std::to_string(win->result()->gotCoin()));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(win->Stars[static_cast<size_t>(i)]->ColorStar->localScale().x > 0, i < win->result()->star());
    // Nobody lent a hero: no friend question.
    EXPECT_TRUE(OpenBoxes().empty());
    // The game server allows no rebattle of this level: the view offers none.
    ASSERT_TRUE(PumpUntil([&] { return win->ButtonContainer->alpha == 1; }));
    EXPECT_EQ(win->RestartButton->GetNode().ActiveSelf(), win->result()->canRebattle());
    t->Screenshot("battle_standin_level_won.png");

    // Left to the map; the next battle of the sub-level is lost and fought again from its loss.
    ASSERT_TRUE(TapIn(*win, "ExitButton"));
    Battle* again = BeginFirstLevel();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Seen(kLevelBegin), begun + 2);
    again->Lost();
    auto* lost = ResultOf<LostPopView>(*again);
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(Seen(kLevelEnd), ended + 2);
    EXPECT_TRUE(lost->RetryButton->GetNode().ActiveInHierarchy());
    EXPECT_TRUE(lost->PVETipRect->GetNode().ActiveInHierarchy());
    t->Screenshot("battle_standin_level_lost.png");
    ASSERT_TRUE(TapIn(*lost, "RetryButton"));
    Battle* third = Playing();
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(Seen(kLevelBegin), begun + 3);
    auto retried = std::dynamic_pointer_cast<PVEBattleContext>(BattleContext::Current());
    ASSERT_NE(retried, nullptr);
    EXPECT_NE(retried, context);
    EXPECT_EQ(retried->RetryUri(), retry);

    // Paused, the battle starts over from the pause view's retry, posting no result.
    const auto paused = [&](Battle& b, bool canRetry) -> PausePopView* {
        b.Pause(canRetry);
        PausePopView* view = nullptr;
        PumpUntil([&] {
            view = b.PauseView();
            return view && view->get_IsEnabled();
        });
        return view;
    };
    PausePopView* pause = paused(*third, true);
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(TapIn(*pause, "RetryButton"));
    Battle* fourth = Playing();
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(Seen(kLevelBegin), begun + 4);

    // Paused without a retry, then left by the pause view: nothing posted, back on the map.
    pause = paused(*fourth, false);
    ASSERT_NE(pause, nullptr);
    EXPECT_FALSE(pause->RetryButton->GetNode().ActiveSelf());
    const size_t listed = Seen(kLevels);
    ASSERT_TRUE(TapIn(*pause, "ExitButton"));
    ASSERT_TRUE(PumpUntil([&] { return Settled("Map"); }));
    // Back on the map, the sub-levels are read again.
    Settle();
    EXPECT_GT(Seen(kLevels), listed);
    EXPECT_EQ(Scene<Battle>(), nullptr);
    EXPECT_EQ(BattleContext::Current(), nullptr);
    EXPECT_EQ(Seen(kLevelEnd), ended + 2);
    EXPECT_EQ(Seen(kLevelBegin), begun + 4);
}

TEST_F(BattleStandInsTest, AnArenaFightIsWonAgainstTheFirstOpponentAndLeftToTheArena) {
    StartInTown();
    NavigationManager::Instance().Navigate("/ArenaPopView");
    ArenaPopView* arena = nullptr;
    ASSERT_TRUE(PumpUntil([&] {
        arena = dynamic_cast<ArenaPopView*>(ViewSystem::Current()->FindPopView(ArenaPopView::Name));
        return arena && arena->Rival() && arena->FightButton->interactable;
    }));
    const int32_t rival = arena->Rival()->userId();
    Settle();
    t->Screenshot("battle_standin_arena.png");
    const size_t begun = Seen(kArenaBegin);
    ASSERT_TRUE(t->Tap(PathOf(arena->FightButton->GetNode())));

    Battle* battle = Playing();
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(Seen(kArenaBegin), begun + 1);
    auto context = std::dynamic_pointer_cast<ArenaBattleContext>(BattleContext::Current());
    ASSERT_NE(context, nullptr);
    ASSERT_TRUE(context->PvPBattleInfo() && context->PvPBattleInfo()->battleInfo());
    EXPECT_EQ(context->PvPBattleInfo()->battleInfo()->userId(), rival);
    ASSERT_TRUE(context->PvPBattleInfo()->session());
    EXPECT_FALSE(context->PvPBattleInfo()->session()->token().empty());
    ASSERT_TRUE(context->AllyTeam());
    EXPECT_EQ(context->AllyTeam()->size(), TeamSize());
    EXPECT_EQ(context->EntryUri(), "Main/PvP");
    EXPECT_EQ(context->BattleContextType(), BattleContextType::PVP);

    const size_t ended = Seen(kArenaEnd);
    battle->Win();
    auto* win = ResultOf<PVPWinPopView>(*battle);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(Seen(kArenaEnd), ended + 1);
    ASSERT_NE(win->result(), nullptr);
    t->Screenshot("battle_standin_arena_won.png");

    ASSERT_TRUE(TapIn(*win, "ExitButton"));
    ASSERT_TRUE(PumpUntil([&] { return Settled("Main"); }));
    EXPECT_EQ(Scene<Battle>(), nullptr);
    EXPECT_EQ(Seen(kArenaBegin), begun + 1);

    // The next fight is lost: the arena's loss shows no stars and no retry, only its own tips.
    NavigationManager::Instance().Navigate("/ArenaPopView");
    ASSERT_TRUE(PumpUntil([&] {
        arena = dynamic_cast<ArenaPopView*>(ViewSystem::Current()->FindPopView(ArenaPopView::Name));
        return arena && arena->Rival() && arena->FightButton->interactable;
    }));
    ASSERT_TRUE(t->Tap(PathOf(arena->FightButton->GetNode())));
    Battle* second = Playing();
    ASSERT_NE(second, nullptr);
    second->Lost();
    auto* lost = ResultOf<LostPopView>(*second);
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(Seen(kArenaEnd), ended + 2);
    EXPECT_FALSE(lost->StarPanel->GetNode().ActiveSelf());
    EXPECT_FALSE(lost->RetryButton->GetNode().ActiveSelf());
    EXPECT_FALSE(lost->PVETipRect->GetNode().ActiveSelf());
    EXPECT_TRUE(lost->PVPTipRect->GetNode().ActiveSelf());
    ASSERT_TRUE(TapIn(*lost, "ExitButton"));
    ASSERT_TRUE(PumpUntil([&] { return Settled("Main"); }));
    EXPECT_EQ(Scene<Battle>(), nullptr);
}

}  // namespace

// A result view closed without one of its ways out (the arena's by a blank tap, any by a close
// from elsewhere) still leaves: the battle is over and its pause buttons take no taps, so staying
// would strand the player in it.
TEST_F(BattleStandInsTest, ClosingAResultViewLeavesTheFinishedBattle) {
    StartInTown();
    struct Row {
        const char* name;
        bool arena;
        bool win;
        bool byBlank;  // a tap on the dimmed screen rather than a close from elsewhere
        const char* entry;
    };
    const Row rows[] = {
        // The arena's from the town, where each leaves; then the map's.
        {"a won arena fight", true, true, false, "Main"},
        {"a won arena fight, its blank tapped", true, true, true, "Main"},
        {"a won level", false, true, false, "Map"},
        {"a lost level", false, false, false, "Map"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Battle* battle = nullptr;
        if (r.arena) {
            NavigationManager::Instance().Navigate("/ArenaPopView");
            ArenaPopView* arena = nullptr;
            ASSERT_TRUE(PumpUntil([&] {
                arena = dynamic_cast<ArenaPopView*>(ViewSystem::Current()->FindPopView(ArenaPopView::Name));
                return arena && arena->Rival() && arena->FightButton->interactable;
            }));
            ASSERT_TRUE(t->Tap(PathOf(arena->FightButton->GetNode())));
            battle = Playing();
        } else {
            battle = BeginFirstLevel();
        }
        ASSERT_NE(battle, nullptr);
        r.win ? battle->Win() : battle->Lost();
        PopView* view = r.arena ? static_cast<PopView*>(ResultOf<PVPWinPopView>(*battle))
                        : r.win ? static_cast<PopView*>(ResultOf<WinPopView>(*battle))
                                : static_cast<PopView*>(ResultOf<LostPopView>(*battle));
        ASSERT_NE(view, nullptr);
        if (r.byBlank) {
            Platform::Input::QueuePointer(Platform::InputEvent::Kind::PointerDown, {5, 5});
            Platform::Input::QueuePointer(Platform::InputEvent::Kind::PointerUp, {5, 5});
        } else {
            view->Close();
        }
        ASSERT_TRUE(PumpUntil([&] { return Settled(r.entry); }));
        EXPECT_EQ(Scene<Battle>(), nullptr);
        EXPECT_EQ(BattleContext::Current(), nullptr);
    }
}
