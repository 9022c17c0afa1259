#pragma once
// The tool bars' and field animations' templates: "Battle/PVEToolBar", "Battle/PVPToolBar",
// "Battle/SceneBackground" and the enemy attack flashes "E001" to "E012".
#include "platform/media/Resources.h"

namespace BattleToolBarTemplates {

void Register(Platform::Resources& resources);

}  // namespace BattleToolBarTemplates
