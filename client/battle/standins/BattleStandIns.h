#pragma once
// The mode screens that start battles, as they stand until their own screens are built: the map
// scene "Map" and the arena's "PopView/ArenaPopView".
#include <memory>

#include "model/account/UserCard.h"
#include "model/core/Reflection.h"

namespace Platform {
class Component;
class Engine;
}  // namespace Platform
class BattleContext;

namespace BattleStandIns {

// Adds the scene "Map" and the template "PopView/ArenaPopView".
void Register(Platform::Engine& engine);
// The heroes the stand-ins fight with: the player's first five cards.
Zentro::Glimmark::Model::Ptr<
    Zentro::Glimmark::Model::List<Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::UserCard>>>
PlayerTeam();
// Hands `context` to the battle scene and opens it, once no scene change is under way (a reply
// may come while the curtain of the way back is still up); `host` runs the wait.
void StartBattle(Platform::Component& host, std::shared_ptr<BattleContext> context);

}  // namespace BattleStandIns
