#pragma once
// The mode screens that start battles, as they stand until their own screens are built: the map
// scene "Map" and the arena's "PopView/ArenaPopView".
namespace Platform {
class Engine;
}

namespace BattleStandIns {

// Adds the scene "Map" and the template "PopView/ArenaPopView".
void Register(Platform::Engine& engine);

}  // namespace BattleStandIns
