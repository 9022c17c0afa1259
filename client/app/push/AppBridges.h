#pragma once
// The platform bridges of the application shell, made once at start-up: the share bridge on the
// UI root, the push bridge and the purchaser each on a node kept across scene loads. The quit
// hook schedules the local notifications.
namespace Platform {
class Engine;
}

class AppBridges {
public:
    // From the UI root's start-up hook; a second call (a second root) adds nothing.
    static void Create(Platform::Engine& engine);
    // Fills the framework's quit hook.
    static void InstallHooks();
};
