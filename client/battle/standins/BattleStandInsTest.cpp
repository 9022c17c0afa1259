// Whole battles from the stand-ins against the loopback servers, on a new device started as the
// client starts: logged in, into the town, then a map level and an arena fight begun from their
// screens, played until the scene's Win() or Lost(), through the result views and back out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/app/guide/GuideManager.h"
#include "client/app/guide/GuideMask.h"
#include "client/app/launch/Launch.h"
#include "client/app/startup/DataManagerLoader.h"
#include "client/app/testing/NewDeviceTest.h"
#include "client/battle/context/ArenaBattleContext.h"
#include "client/battle/context/PVEBattleContext.h"
#include "client/battle/results/GuidePopView.h"
#include "client/battle/results/LostPopView.h"
#include "client/battle/results/PVPWinPopView.h"
#include "client/battle/results/WinPopView.h"
#include "client/battle/scene/Battle.h"
#include "client/battle/scene/BattleScenes.h"
#include "client/battle/standins/ArenaPopView.h"
#include "client/battle/standins/Map.h"
#include "client/ui/core/ViewSystem.h"
#include "client/ui/navigation/NavigationManager.h"
#include "platform/engine/Engine.h"

namespace {

namespace M = Zentro::Glimmark::Model;
using Platform::Node;

constexpr const char* kLevels = "BattleLevel/get_battle_level";
constexpr const char* kLevelBegin = "BattleLevel/begin_level_battle";
constexpr const char* kLevelEnd = "BattleLevel/end_level_battle";
constexpr const char* kArenaBegin = "Pvp/begin_pvp_battle";
constexpr const char* kArenaEnd = "Pvp/end_pvp_battle";

std::string PathOf(const Node& node) {
    std::string path = node.Name();
    for (const Node* n = node.Parent(); n; n = n->Parent()) path = n->Name() + "/" + path;
    return path;
}

class BattleStandInsTest : public AppTesting::NewDeviceTest {
protected:
    void TearDown() override {
        NewDeviceTest::TearDown();
        DataManagerLoader::Reset();
        BattleContext::Current(nullptr);
    }

    // The client started as the application starts it, logged in as a new guest and in the town.
    void StartInTown() {
        DataManagerLoader::Reset();
        StartEngine(
            [](Platform::Engine& engine) {
                Launch::Register(engine);
                BattleScenes::Register(engine);
            },
            Launch::SceneName);
        ASSERT_TRUE(PumpUntil([&] { return Scene<Launch>() && Scene<Launch>()->LoginInfo(); }));
        Settle();
        t->Stepper().StepSeconds(1);
        Scene<Launch>()->StartGame();
        ASSERT_TRUE(PumpUntil([&] { return Settled("Main"); }));
        // A player past the newbie guide: no mask over the screens, no guided battle.
        GuideManager::Guide().CurrentStep(-1);
        if (GuideMask* mask = GuideMask::Current()) mask->Close();
        Settle();
    }

    // The player's cards, at most five: the team the stand-ins fight with.
    size_t TeamSize() const { return std::min<size_t>(5, static_cast<size_t>(data->AccInfo()->UserCards()->Count())); }
    template <class T>
    T* Scene() const {
        return dynamic_cast<T*>(NavigationManager::Instance().ActiveScene());
    }
    // That scene active and the scene-change curtain gone.
    bool Settled(const std::string& scene) const {
        return ActiveName() == scene && !NavigationManager::Instance().GetLoadingView();
    }
    std::string ActiveName() const {
        GameScene* s = NavigationManager::Instance().ActiveScene();
        return s ? s->GetNode().Name() : "";
    }
    // The battle once it plays: active, its director made and the curtain gone.
    Battle* Playing() {
        Battle* battle = nullptr;
        if (!PumpUntil([&] {
                battle = Scene<Battle>();
                return battle && battle->GetDirector() && !NavigationManager::Instance().GetLoadingView();
            }))
            return nullptr;
        t->Stepper().StepSeconds(0.5);
        return battle;
    }
    template <class View>
    View* ResultOf(Battle& battle) {
        View* view = nullptr;
        PumpUntil([&] {
            // The first-time tutorial pages a new player meets are put away as they open.
            for (PopView* open : ViewSystem::Current()->OpenViews())
                if (auto* guide = dynamic_cast<GuidePopView*>(open); guide && !guide->IsClosing()) guide->Close();
            view = dynamic_cast<View*>(battle.ResultView());
            const std::vector<PopView*> open = ViewSystem::Current()->OpenViews();
            return view && view->get_IsEnabled() && !open.empty() && open.back() == view;
        });
        return view;
    }
    // Taps one of a result view's ways out once it takes taps.
    bool TapIn(PopView& view, const std::string& button) {
        Node* node = view.GetNode().Find("Content/Buttons/" + button);
        return node && t->Tap(PathOf(*node));
    }
    // The map with its sub-levels shown; the first one's button.
    Platform::Button* FirstSubLevel() {
        Map* map = nullptr;
        if (!PumpUntil([&] {
                map = Scene<Map>();
                return map && map->IsLoaded() && !NavigationManager::Instance().GetLoadingView();
            }))
            return nullptr;
        Node& list = map->List->GetNode();
        return list.ChildCount() ? list.Child(0).GetComponent<Platform::Button>() : nullptr;
    }
};

TEST_F(BattleStandInsTest, ALevelFromTheMapIsWonRestartedLostAndLeftToTheMap) {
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

    // Won: the result posted once, the win view shows it.
    const size_t ended = Seen(kLevelEnd);
    battle->Win();
    auto* win = ResultOf<WinPopView>(*battle);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(Seen(kLevelEnd), ended + 1);
    ASSERT_NE(win->result(), nullptr);
    EXPECT_GE(win->result()->star(), 1);
    t->Screenshot("battle_standin_level_won.png");

    // Restart: the map begins the same sub-level again through the retry address.
    ASSERT_TRUE(TapIn(*win, "RestartButton"));
    Battle* again = Playing();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Seen(kLevelBegin), begun + 2);
    auto second = std::dynamic_pointer_cast<PVEBattleContext>(BattleContext::Current());
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, context);
    EXPECT_EQ(second->RetryUri(), retry);

    // Lost, then left to the map.
    again->Lost();
    auto* lost = ResultOf<LostPopView>(*again);
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(Seen(kLevelEnd), ended + 2);
    const size_t listed = Seen(kLevels);
    ASSERT_TRUE(TapIn(*lost, "ExitButton"));
    ASSERT_TRUE(PumpUntil([&] { return Settled("Map"); }));
    // Back on the map, the sub-levels are read again.
    Settle();
    EXPECT_GT(Seen(kLevels), listed);
    EXPECT_EQ(Scene<Battle>(), nullptr);
    EXPECT_EQ(BattleContext::Current(), nullptr);
    EXPECT_EQ(Seen(kLevelBegin), begun + 2);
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
}

}  // namespace
