#include "client/app/standins/StandIns.h"

#include "client/app/standins/LevelUpPopView.h"
#include "client/app/standins/Main.h"
#include "client/app/standins/VIPLevelUpPopView.h"
#include "platform/engine/Engine.h"
#include "platform/media/Resources.h"

namespace StandIns {

void Register(Platform::Engine& engine) {
    engine.AddScene(Main::SceneName, &Main::BuildScene);
    Platform::Resources& resources = Platform::Resources::Instance();
    StandInPopView::RegisterTemplate<LevelUpPopView>(resources, "LevelUpPopView", "升级了！");
    StandInPopView::RegisterTemplate<VIPLevelUpPopView>(resources, "VIPLevelUpPopView", "VIP等级提升！");
}

}  // namespace StandIns
