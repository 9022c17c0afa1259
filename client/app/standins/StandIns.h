#pragma once
// The shell's town scene "Main" and the stand-ins of the screens still to come: the banner's VIP
// level-up pop-up, and the heroes', items' and modes' views that the town and the
// account views open.
namespace Platform {
class Engine;
}

namespace StandIns {

// Adds the scene "Main" with its own templates (Main::Register) and the stand-ins' pop-view
// templates: "VIPLevelUpPopView",
// "RewardListView", "STORE", "BAGPopView", "MAIL", "ALTAR", "ALCHEMIST", "PUB", "TownHallPopView",
// "ExpeditionPopView", "DailyQuest".
void Register(Platform::Engine& engine);

}  // namespace StandIns
