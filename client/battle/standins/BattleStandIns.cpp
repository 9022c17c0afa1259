#include "client/battle/standins/BattleStandIns.h"

#include "client/battle/context/BattleContext.h"
#include "client/battle/scene/Battle.h"
#include "client/battle/standins/ArenaPopView.h"
#include "client/battle/standins/Map.h"
#include "client/ui/navigation/NavigationManager.h"
#include "dataengine/DataManage.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Routine.h"
#include "platform/media/Resources.h"

namespace BattleStandIns {

void Register(Platform::Engine& engine) {
    engine.AddScene(Map::SceneName, &Map::BuildScene);
    ArenaPopView::RegisterTemplate(Platform::Resources::Instance());
}

namespace Model = Zentro::Glimmark::Model;

// Never returns null: without an account or cards the list is empty. The list is new on each call,
// but its entries point to the account's own cards.
Model::Ptr<Model::List<Model::Ptr<Model::UserCard>>> PlayerTeam() {
    // A battle team has at most five heroes.
    constexpr size_t teamSize = 5;
    auto team = std::make_shared<Model::List<Model::Ptr<Model::UserCard>>>();
    Model::AccData* account = Zentro::Glimmark::DataEngine::DataManage::Current().AccInfo();
    if (!account || !account->UserCards()) return team;
    for (const auto& card : *account->UserCards()) {
        if (team->size() == teamSize) break;
        // Null entries take no place: A, null, B, C, D, E, F gives A, B, C, D, E.
        if (card) team->push_back(card);
    }
    return team;
}

void StartBattle(Platform::Component& host, std::shared_ptr<BattleContext> context) {
    host.StartRoutine(Platform::RoutineStep([context = std::move(context)] {
        NavigationManager& navigation = NavigationManager::Instance();
        // Returning true keeps the routine waiting, and false ends it. The context is set only
        // after the wait and before Navigate(), so it is in place when the battle scene is opened.
        if (navigation.GetLoadingView()) return true;
        BattleContext::Current(context);
        navigation.Navigate(Battle::SceneName);
        return false;
    }));
}

}  // namespace BattleStandIns
