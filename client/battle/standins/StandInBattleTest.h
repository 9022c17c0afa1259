#pragma once
// Whole battles from the stand-ins against the loopback servers, on a new device started as the
// client starts: logged in and into the town, then a battle begun from the map or the arena,
// followed to its result view and back out. Every wait is bounded.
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
#include "client/battle/tutorial/GuidePopView.h"
#include "client/battle/results/LostPopView.h"
#include "client/battle/results/PVPWinPopView.h"
#include "client/battle/results/WinPopView.h"
#include "client/battle/scene/Battle.h"
#include "client/battle/scene/BattleScenes.h"
#include "client/battle/standins/ArenaPopView.h"
#include "client/battle/standins/Map.h"
#include "client/ui/core/ViewSystem.h"
#include "client/ui/navigation/NavigationManager.h"
#include "client/ui/views/MessageBox.h"
#include "platform/engine/Engine.h"

namespace BattleTesting {

namespace M = Zentro::Glimmark::Model;
using Platform::Node;

constexpr const char* kLevels = "BattleLevel/get_battle_level";
constexpr const char* kLevelBegin = "BattleLevel/begin_level_battle";
constexpr const char* kLevelEnd = "BattleLevel/end_level_battle";
constexpr const char* kArenaBegin = "Pvp/begin_pvp_battle";
constexpr const char* kArenaEnd = "Pvp/end_pvp_battle";

inline std::string PathOf(const Node& node) {
    std::string path = node.Name();
    for (const Node* n = node.Parent(); n; n = n->Parent()) path = n->Name() + "/" + path;
    return path;
}

class StandInBattleTest : public AppTesting::NewDeviceTest {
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
            PutAwayGuides();
            view = dynamic_cast<View*>(battle.ResultView());
            const std::vector<PopView*> open = ViewSystem::Current()->OpenViews();
            return view && view->get_IsEnabled() && !open.empty() && open.back() == view;
        });
        return view;
    }
    // The first-time tutorial pages and guide masks a new player meets, put away as they open.
    static void PutAwayGuides() {
        for (PopView* open : ViewSystem::Current()->OpenViews())
            if (auto* guide = dynamic_cast<GuidePopView*>(open); guide && !guide->IsClosing()) guide->Close();
        if (GuideMask* mask = GuideMask::Current(); mask && !mask->IsClosing()) mask->Close();
    }
    // Taps one of a result view's ways out once it takes taps (the views fade their buttons in
    // at the end of their animations).
    bool TapIn(PopView& view, const std::string& button) {
        Node* node = view.GetNode().Find("Content/Buttons/" + button);
        auto* control = node ? node->GetComponent<Platform::Button>() : nullptr;
        if (!control || !PumpUntil([&] { return node->ActiveInHierarchy() && control->IsInteractable(); })) return false;
        return t->Tap(PathOf(*node));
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
    // The map's first sub-level begun from the map (opened first unless on it) and playing.
    Battle* BeginFirstLevel() {
        if (ActiveName() != "Map") NavigationManager::Instance().Navigate("/Map");
        Platform::Button* first = FirstSubLevel();
        if (!first || !t->Tap(PathOf(first->GetNode()))) return nullptr;
        return Playing();
    }
    // The message boxes shown and not closing: error, failure and retry boxes.
    std::vector<MessageBox*> OpenBoxes() const {
        std::vector<MessageBox*> open;
        for (MessageBox* box : t->FindAll<MessageBox>())
            if (box->GetNode().ActiveInHierarchy() && !box->IsClosing()) open.push_back(box);
        return open;
    }
};

}  // namespace BattleTesting
