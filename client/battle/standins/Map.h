#pragma once
// The world map as it stands until its screen is built: the playable sub-levels of the map's
// levels, each a button that begins its battle. "/Map/{Normal|Difficult|Special}/{level}/{sub}/vs"
// begins that sub-level again.
#include <cstdint>
#include <string>
#include <vector>

#include "client/ui/navigation/GameScene.h"
#include "model/session/BattleLevel.h"
#include "model/session/BattleSubLevel.h"
#include "platform/ui/RectTransform.h"

class Map : public GameScene {
    GLIM_COMPONENT(Map)

public:
    static constexpr const char* SceneName = "Map";
    static void BuildScene(Platform::Engine& engine);

    Map() = default;
    Map(const Map& o) : GameScene(o), List(o.List) {}

    // Parent of the sub-level buttons.
    Platform::Ref<Platform::RectTransform> List;

    void RemapRefs(const Platform::CloneMap& m) override {
        GameScene::RemapRefs(m);
        m.Remap(List);
    }

    void Navigate(const std::string& uri) override;
    // Asks the server to begin the sub-level with the player's team; on its reply the battle
    // starts with a map level's context.
    void BeginBattle(const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::BattleLevel>& level,
                     const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::BattleSubLevel>& subLevel);
    // Whether the levels have arrived.
    bool IsLoaded() const { return loaded_; }

protected:
    void OnStart() override;
    // Back from a battle: the sub-levels it opened or used up are shown as they now are.
    void OnActive(bool isActivated) override;

private:
    void LoadLevels();
    void ShowLevels();
    // A sub-level asked for by address before the levels arrived waits for them.
    void BeginPending();

    Zentro::Glimmark::Model::Ptr<
        Zentro::Glimmark::Model::List<Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::BattleLevel>>>
        levels_;
    bool loaded_ = false;
    bool loading_ = false;
    bool beginning_ = false;
    int32_t pendingLevel_ = 0;
    int32_t pendingSub_ = 0;
};
