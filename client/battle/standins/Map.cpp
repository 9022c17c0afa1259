/*
 * Builds a plain map scene, loads the levels from the server, lists the playable sub-levels as
 * buttons and begins their battles. Two paths lead to BeginBattle: a tapped button, and an address
 * whose numbers wait in pendingLevel_ and pendingSub_ until the levels are there. Server replies
 * come back in callbacks that look the scene up again through a Ref and stop when it is gone. The
 * flags loading_ and beginning_ hold back a second request of the same kind, and success and
 * failure both clear them.
 */
#include "client/battle/standins/Map.h"

#include <cstdlib>
#include <memory>
#include <utility>

#include "client/battle/context/PVEBattleContext.h"
#include "client/battle/results/ResultTemplates.h"
#include "client/battle/standins/BattleStandIns.h"
#include "client/ui/navigation/NavigationUri.h"
#include "client/ui/views/ViewTemplates.h"
#include "dataengine/HttpBattleLevel.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

using namespace Platform;
namespace DataEngine = Zentro::Glimmark::DataEngine;
namespace Model = Zentro::Glimmark::Model;

namespace {
// Rows are 90 apart and 72 high, so the eighth starts at 630 and ends at 702, inside the list's
// height of 800.
constexpr size_t kShownSubLevels = 8;

// Both conditions are needed: an unlocked sub-level whose lastCount is 0 gets no button.
bool Playable(const Model::BattleSubLevel& sub) { return sub.isLock() == 0 && sub.lastCount() > 0; }

}  // namespace

void Map::BuildScene(Engine& engine) {
    Engine::SetupBatch batch(engine);
    Node& root = engine.CreateNode(SceneName);
    // Below the UI root's canvas, which carries the banner and the pop-up layers.
    root.AddComponent<Canvas>().sortingOrder = -10;
    Map& scene = root.AddComponent<Map>();
    scene.EnablePlayerInfoView = true;
    Node& backdrop = engine.CreateNode("Backdrop", &root);
    RectTransform::Of(backdrop).Stretch();
    backdrop.AddComponent<Image>().color = {0.2f, 0.26f, 0.36f, 1};
    Text& title = ViewTemplates::Label(engine, root, "Title", "地图", 48);
    RectTransform::Of(title.GetNode()).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {400, 80}, {0, -150});
    Node& list = engine.CreateNode("List", &root);
    RectTransform::Of(list).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {440, 800}, {0, -250});
    // ShowLevels puts its rows under this node and returns early while the reference is empty.
    scene.List = RectTransform::Of(list);
}

void Map::OnStart() { LoadLevels(); }

// OnStart makes the first request, so an activation before any levels have arrived asks for
// nothing; later ones reload the list.
void Map::OnActive(bool isActivated) {
    if (isActivated && loaded_) LoadLevels();
}

void Map::Navigate(const std::string& uri) {
    // "/{Normal|Difficult|Special}/{level}/{sub}/vs": fight that sub-level (again).
    const std::vector<std::string> parts = NavigationUri::GetFragments(uri);
    // "/Normal/3/301/vs" gives level 3 and sub-level 301; the difficulty in parts[0] is not read.
    // Text that is no number becomes 0, which BeginPending takes as nothing to begin.
    if (parts.size() < 4 || parts[3] != "vs") return;
    pendingLevel_ = std::atoi(parts[1].c_str());
    pendingSub_ = std::atoi(parts[2].c_str());
    // The numbers are stored first because both branches end in BeginPending. If a load is already
    // running, LoadLevels returns at once and that load's reply picks them up.
    if (loaded_)
        BeginPending();
    else
        LoadLevels();
}

void Map::LoadLevels() {
    if (loading_) return;
    loading_ = true;
    const Ref<Map> self(this);
    auto done = [self](const Model::Ptr<DataEngine::HttpBattleLevel::LevelsReply>& reply) {
        Map* map = self.Get();
        if (!map) return;
        map->loading_ = false;
        // A missing reply leaves levels_ null but still counts as loaded, so the "None" label is
        // shown. The list must be in place before ShowLevels and BeginPending read it.
        map->levels_ = reply ? reply->list() : nullptr;
        map->loaded_ = true;
        map->ShowLevels();
        map->BeginPending();
    };
    auto failed = [self](const Model::Ptr<Model::RespBase>&) {
        // The rows already shown, loaded_ and a pending address stay as they are; the next
        // successful load serves that address.
        if (Map* map = self.Get()) map->loading_ = false;
    };
    DataEngine::HttpBattleLevel().GetBattleLevels(Model::LevelType::lltNone, done, failed);
}

void Map::ShowLevels() {
    RectTransform* list = List.Get();
    if (!list) return;
    Node& rows = list->GetNode();
    for (size_t i = 0; i < rows.ChildCount(); ++i) GetEngine().Destroy(rows.Child(i));
    size_t shown = 0;
    if (levels_)
        for (const auto& level : *levels_) {
            if (!level || !level->userLevels()) continue;
            for (const auto& sub : *level->userLevels()) {
                if (!sub || !Playable(*sub) || shown == kShownSubLevels) continue;
                Button& button = ResultTemplates::MakeButton(GetEngine(), rows, "SubLevel" + std::to_string(sub->tid()),
                                                             "关卡 " + std::to_string(sub->tid()), {360, 72}, {0, 0});
                // Top down, one row each.
                RectTransform::Of(button.GetNode())
                    .Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {360, 72}, {0, -90.0f * static_cast<float>(shown++)});
                // The listener shares ownership of level and sub, so its data outlives a reload
                // that replaces levels_.
                const Ref<Map> self(this);
                button.onClick.AddListener([self, level, sub] {
                    if (Map* map = self.Get()) map->BeginBattle(level, sub);
                });
            }
        }
    if (shown == 0) {
        Text& none = ViewTemplates::Label(GetEngine(), rows, "None", "没有可挑战的关卡", 28);
        RectTransform::Of(none.GetNode()).Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 80}, {0, 0});
    }
}

void Map::BeginPending() {
    if (pendingSub_ <= 0 || !levels_) return;
    // Taken and cleared before the search, so an address is used once: if no sub-level matches, a
    // later reload does not suddenly begin a battle. The search covers the whole list, not just
    // the rows shown.
    const int32_t levelId = std::exchange(pendingLevel_, 0);
    const int32_t subId = std::exchange(pendingSub_, 0);
    for (const auto& level : *levels_) {
        if (!level || level->tid() != levelId || !level->userLevels()) continue;
        for (const auto& sub : *level->userLevels())
            if (sub && sub->tid() == subId) return BeginBattle(level, sub);
    }
}

// A second tap while the server is still answering is dropped here, so it cannot begin a second
// battle.
void Map::BeginBattle(const Model::Ptr<Model::BattleLevel>& level, const Model::Ptr<Model::BattleSubLevel>& subLevel) {
    if (beginning_ || !level || !subLevel) return;
    beginning_ = true;
    auto info = std::make_shared<Model::BattleInfo>();
    info->levelId(level->tid());
    info->subLevelId(subLevel->tid());
    info->levelType(level->levelType());
    info->userCards(BattleStandIns::PlayerTeam());
    const Ref<Map> self(this);
    // The same info object that was sent is kept for the reply, which completes it with the
    // session's token.
    auto done = [self, info, level, subLevel](const Model::Ptr<DataEngine::HttpBattleLevel::SessionReply>& reply) {
        Map* map = self.Get();
        if (!map) return;
        map->beginning_ = false;
        if (!reply || !reply->obj()) return;
        info->token(reply->obj()->token());
        // The request offset is divided by 1000 for the context: 250 becomes 0.25.
        auto context =
            std::make_shared<PVEBattleContext>(static_cast<float>(reply->GetRequestOffset()) / 1000.0f, reply->obj());
        context->Level(level);
        context->SubLevel(subLevel);
        context->BattleInfo(info);
        // The battle returns to this scene when it is left. The context is filled completely
        // before StartBattle receives it.
        context->EntryUri(SceneName);
        BattleStandIns::StartBattle(*map, context);
    };
    auto failed = [self](const Model::Ptr<Model::RespBase>&) {
        if (Map* map = self.Get()) map->beginning_ = false;
    };
    DataEngine::HttpBattleLevel().BeginBattleLevels(info, done, failed);
}
