#pragma once
// The town: a scrolling picture whose buildings open the function views (one at a time), behind
// their function locks; the town's steps of the guide and the game-start story on activation.
#include <string>

#include "client/ui/navigation/GameScene.h"
#include "client/ui/popview/PopView.h"
#include "model/data/Enumerations.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

class Alchemist;

class Main : public GameScene {
    GLIM_COMPONENT(Main)

public:
    static constexpr const char* SceneName = "Main";
    // The scene's objects (MainScene.cpp) and its registration with the engine.
    static void BuildScene(Platform::Engine& engine);
    static void Register(Platform::Engine& engine);

    // --- set in the scene
    Platform::Ref<Platform::RectTransform> MainScrollView;
    std::string BuildingSound;
    Platform::Ref<Platform::RectTransform> Boat, Pub, Altar;
    Platform::Ref<Platform::RectTransform> HiddenStore, VanityStore;
    Platform::Ref<Platform::Toggle> MainMenu;
    Platform::Ref<Platform::RectTransform> DailyButton;
    // The one building view open, or none; not cleared when it closes.
    Platform::Ref<PopView> functionView;
    bool timeout = false;

    void RemapRefs(const Platform::CloneMap& m) override;

    // --- the buildings' handlers
    void ShowBag();
    void ShowMail();
    void ShowAltar();
    void ShowAlchemist();
    Alchemist* ShowAlchemistInternel();
    void ShowTreasure();
    void ShowTownHall();
    void ShowArena();
    void ShowExpedition();
    void ShowStore(int32_t shopType);
    void ShowMap();

    bool IsFunctionOpen(Zentro::Glimmark::Model::FunctionType function);
    void Navigate(const std::string& uri) override;
    void OnActive(bool isActivated) override;
    void CheckGuide();
    void Highlight(Platform::RectTransform& building);
    // The debug button's connectivity test: the address of GLIM_WEB_TEST_URL, 500 ms at most.
    void Test();

private:
    struct Building;
    PopView* Open(const Building& building);
    void PlayBuildingSound();
    void CloseFunctionView();
    void View_Closed();
    Platform::Routine DoGuide();
    Platform::Routine CheckGuideLater();
    Platform::Routine DoWebTest();
};
