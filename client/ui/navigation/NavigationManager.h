#pragma once
// Moves between scenes and pop views by URI. The loaded scene roots form a stack whose top is
// active; a scene change happens behind the scene-change curtain. One per engine: the UI root
// resets it when its engine goes.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"

class GameScene;
class LoadingView;

class NavigationManager {
public:
    static constexpr const char* LAUNCH = "Launch";

    static NavigationManager& Instance();
    static void Reset();

    GameScene* ActiveScene() const;
    // The curtain while it is up (alive and not closed), else null.
    LoadingView* GetLoadingView() const;
    const std::string& TargetUri() const { return targetUri_; }
    size_t SceneCount() const;

    void Navigate(const std::string& uri);
    void SetActiveScene(GameScene* scene);
    void UnloadScene(const std::string& name, bool unloadOnly);
    void Quit();

private:
    void ChangeScene(const std::string& first);
    void InternalUnload(const std::string& name, bool unloadOnly);
    // Opens the curtain on the root's top-most layer; null when there is no root or template.
    LoadingView* OpenCurtain();
    void Compact();

    std::vector<Platform::Ref<GameScene>> scenes_;
    Platform::Ref<LoadingView> loadingView_;
    std::string targetUri_;
    std::string unloading_;
    static inline std::unique_ptr<NavigationManager> instance_;
};
