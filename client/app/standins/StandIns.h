#pragma once
// The screens the shell reaches before they are built: the town scene "Main" under the top banner,
// and the level-up pop-ups the banner opens.
namespace Platform {
class Engine;
}

namespace StandIns {

// Adds the scene "Main" and the templates "PopView/LevelUpPopView", "PopView/VIPLevelUpPopView".
void Register(Platform::Engine& engine);

}  // namespace StandIns
