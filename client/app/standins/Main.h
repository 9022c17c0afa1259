#pragma once
// The town scene as it stands until its screen is built: a titled backdrop under the top banner.
#include "client/ui/navigation/GameScene.h"

class Main : public GameScene {
    GLIM_COMPONENT(Main)

public:
    static constexpr const char* SceneName = "Main";
    // The scene's root objects, as the engine's scene builder makes them.
    static void BuildScene(Platform::Engine& engine);
};
