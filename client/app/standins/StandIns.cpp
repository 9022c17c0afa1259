#include "client/app/standins/StandIns.h"

#include "client/app/main/Main.h"
#include "client/app/standins/Alchemist.h"
#include "client/app/standins/DailyQuest.h"
#include "client/app/standins/RewardListView.h"
#include "client/app/standins/Store.h"
#include "client/app/standins/VIPLevelUpPopView.h"
#include "platform/engine/Engine.h"
#include "platform/media/Resources.h"

namespace StandIns {

void Register(Platform::Engine& engine) {
    Main::Register(engine);
    Platform::Resources& resources = Platform::Resources::Instance();
    // The template argument is the component put on the root, so a caller that casts the opened
    // view, say "STORE" to Store, depends on the class given here.
    StandInPopView::RegisterTemplate<VIPLevelUpPopView>(resources, "VIPLevelUpPopView", "VIP等级提升！");
    StandInPopView::RegisterTemplate<RewardListView>(resources, "RewardListView", "获得奖励");
    StandInPopView::RegisterTemplate<Store>(resources, "STORE", "商店");
    StandInPopView::RegisterTemplate<Alchemist>(resources, "ALCHEMIST", "炼金");
    StandInPopView::RegisterTemplate<DailyQuest>(resources, "DailyQuest", "每日任务");
    static constexpr std::pair<const char*, const char*> plain[] = {
        {"BAGPopView", "背包"},      {"MAIL", "邮件"},           {"ALTAR", "祭坛"},
        {"PUB", "酒馆"},             {"TownHallPopView", "市政厅"}, {"ExpeditionPopView", "远征"},
    };
    for (const auto& [name, title] : plain) StandInPopView::RegisterTemplate<StandInPopView>(resources, name, title);
}

}  // namespace StandIns
