#pragma once
// The battle's one entry point for the application: the "Battle" scene and every template the
// battle's parts load.
namespace Platform {
class Engine;
}
class Battle;

class BattleScenes {
public:
    // Adds the scene "Battle" and registers the templates of every battle folder.
    static void Register(Platform::Engine& engine);
    // The scene's root objects, every part wired to the Battle component it returns.
    static Battle& BuildScene(Platform::Engine& engine);
};
