#pragma once
// A battle field for the effect benchmarks: the UI root and the battle scene (never started, so
// no director and no board play), headless and undrawn, with five heroes in their head row and
// five enemies in the front row, each bound to a member of its team. One field at a time: the
// UI root, the pool and Battle::Current are the process's.
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "battle/LogHelper.h"
#include "battle/units/Member.h"
#include "battle/units/MonsterInfo.h"
#include "battle/units/Team.h"
#include "client/battle/effectlayer/DamageText.h"
#include "client/battle/scene/Battle.h"
#include "client/battle/scene/BattleScenes.h"
#include "client/battle/units/BattleAlly.h"
#include "client/battle/units/BattleEnemy.h"
#include "client/ui/navigation/GameScene.h"
#include "client/ui/pool/PoolManager.h"
#include "client/ui/resources/ResourceLoader.h"
#include "client/ui/testing/UiRoot.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/HeadlessStepper.h"
#include "platform/engine/Node.h"
#include "platform/media/DeviceInfo.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace bench {

class EffectFieldLaunch : public GameScene {
    GLIM_COMPONENT(EffectFieldLaunch)
};

struct EffectField {
    static constexpr const char* SceneName = "EffectField";
    static constexpr int Count = 5;

    EffectField() : ui(stepper.GetEngine(), Platform::UiOptions{640, 1136, false, false, "bench"}) {
        namespace G = Zentro::Glimmark;
        Platform::EngineLog::SetEcho(false);
        // The core's console lines would go to standard output, into the benchmark's report.
        G::LogHelper::SetConsole([](std::string_view) {});
        Platform::DeviceInfo::Instance().readOnlyPath = GLIM_ARTGEN_DIR;
        Platform::DeviceInfo::Instance().dataPath = GLIM_ARTGEN_DIR "/no-data";
        Platform::Engine& e = stepper.GetEngine();
        e.AddScene("Launch", [](Platform::Engine& engine) {
            UiTesting::BuildRoot(engine);
            engine.CreateNode("Launch").AddComponent<EffectFieldLaunch>();
        });
        e.LoadScene("Launch");
        stepper.Step(2);
        BattleScenes::Register(e);
        e.AddScene(SceneName, [](Platform::Engine& engine) { BattleScenes::BuildScene(engine).AutoStart = false; });
        e.LoadScene(SceneName, Platform::LoadSceneMode::Additive);
        stepper.Step(2);
        Battle* battle = Battle::Current();
        if (!battle) return;
        if (auto* prefab = ResourceLoader::Load<DamageText>(DamageText::Path))
            PoolManager::Pool().RegisterPrefab(*prefab);
        for (int i = 0; i < Count; ++i) {
            heroes.push_back(Place<BattleAlly>(*battle, allies, BattleAlly::Path,
                                               battle->PlayerHeadContainer->GetNode(), i, {0, 0}));
            foes.push_back(Place<BattleEnemy>(*battle, enemies, BattleEnemy::Path,
                                              battle->ForeEnemyContainer->GetNode(), i,
                                              {70.f + 125.f * static_cast<float>(i), i % 2 ? -330.f : -250.f}));
        }
        stepper.Step(2);
    }
    ~EffectField() {
        if (Battle* b = Battle::Current()) b->Unload();
        stepper.Step(2);
    }
    EffectField(const EffectField&) = delete;
    EffectField& operator=(const EffectField&) = delete;

    bool Ok() const { return Battle::Current() && heroes.size() == Count && foes.size() == Count; }
    void Step(int frames = 1) { stepper.Step(frames); }
    Battle& Scene() { return *Battle::Current(); }

    Platform::HeadlessStepper stepper;
    Platform::UiSystem ui;
    Zentro::Glimmark::Team allies{Zentro::Glimmark::Side::Ally};
    Zentro::Glimmark::Team enemies{Zentro::Glimmark::Side::Enemy};
    std::vector<Zentro::Glimmark::Member*> heroes;
    std::vector<Zentro::Glimmark::Member*> foes;

private:
    template <class Unit>
    Zentro::Glimmark::Member* Place(Battle& battle, Zentro::Glimmark::Team& team, const char* path,
                                    Platform::Node& parent, int i, [[maybe_unused]] Platform::Vec2 at) {
        namespace G = Zentro::Glimmark;
        auto monster = std::make_shared<G::MonsterInfo>();
        monster->Element(static_cast<G::Element>(i % 5 + 1));
        monster->ImageId(i + 1);
        monster->Quality(3);
        auto member = team.AddMember(monster);
        auto* prefab = ResourceLoader::Load<Unit>(path);
        if (!prefab) return nullptr;
        Platform::Node& node = stepper.GetEngine().Instantiate(prefab->GetNode(), &parent);
        // Enemies stand at their place from the row's top-left; heroes go where the row's grid puts them.
        if constexpr (std::is_same_v<Unit, BattleEnemy>) {
            Platform::RectTransform& rect = Platform::RectTransform::Of(node);
            rect.Set({0, 1}, {0, 1}, {0.5f, 0.5f}, rect.sizeDelta(), at);
        }
        Unit& unit = *node.GetComponent<Unit>();
        unit.SetupMember(member);
        if constexpr (std::is_same_v<Unit, BattleAlly>)
            battle.Allies().push_back(&unit);
        else
            battle.Enemies().push_back(&unit);
        return member.get();
    }
};

}  // namespace bench
