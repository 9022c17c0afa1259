#pragma once
// Test support for the battle effects: the UI root and a bare battle scene (no director, no board)
// with its dark mask, field shake and effect layer, hero and enemy units bound to members of two
// teams, and recorders of what an effect raises on its controller and when.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/AnimationController.h"
#include "battle/AnimationHitEventArgs.h"
#include "battle/AttackAnimationController.h"
#include "battle/actions/AttackAction.h"
#include "battle/spells/SpellInfo.h"
#include "battle/spells/Targets.h"
#include "battle/units/Member.h"
#include "battle/units/MonsterInfo.h"
#include "battle/units/Team.h"
#include "client/battle/effectlayer/BattleEffectLayer.h"
#include "client/battle/effectlayer/DamageText.h"
#include "client/battle/effects/EffectTemplates.h"
#include "client/battle/scene/Battle.h"
#include "client/battle/units/BattleAlly.h"
#include "client/battle/units/BattleEnemy.h"
#include "client/battle/units/BattleUnitTemplates.h"
#include "client/ui/animation/ShakeAnimation.h"
#include "client/ui/pool/PoolManager.h"
#include "client/ui/resources/ResourceLoader.h"
#include "client/ui/testing/UiRootFixture.h"
#include "platform/media/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace EffectTesting {

namespace G = Zentro::Glimmark;
template <class T>
using Ptr = G::Model::Ptr<T>;

// One frame of the stepper, and the spells' shared openings: the rune, and the rune with the
// launch glow (ActiveEffect's waits).
constexpr double Frame = 1.0 / 60;
constexpr double Rune = 0.5;
constexpr double Launch = 1.0;

// What a controller raised, in scene seconds after Play (unscaled; the tests run at scale 1).
struct Raised {
    std::vector<double> hits;
    std::vector<G::Member*> struck;
    std::vector<double> completions;
};

class EffectScene : public UiTesting::UiRootTest {
protected:
    G::Team allies{G::Side::Ally};
    G::Team enemies{G::Side::Enemy};

    void SetUp() override {
        UiRootTest::SetUp();
        Platform::Resources& resources = Platform::Resources::Instance();
        EffectTemplates::Register(resources);
        DamageText::RegisterTemplate(resources);
        t.GetEngine().AddScene(Battle::SceneName, [](Platform::Engine& e) { BuildScene(e); });
        Nav().Navigate("/Battle");
        for (int i = 0; i < 300 && (Nav().GetLoadingView() || !Battle::Current()); ++i) t.Step(1);
        t.Step(2);
        ASSERT_NE(Battle::Current(), nullptr);
        // The real scene does this at its start, which the bare one skips.
        if (auto* prefab = ResourceLoader::Load<DamageText>(DamageText::Path))
            PoolManager::Pool().RegisterPrefab(*prefab);
    }

    static void BuildScene(Platform::Engine& e) {
        using namespace Platform;
        Engine::SetupBatch batch(e);
        Node& root = e.CreateNode(Battle::SceneName);
        root.AddComponent<Canvas>().sortingOrder = -10;
        Battle& battle = root.AddComponent<Battle>();
        battle.AutoStart = false;
        Node& field = e.CreateNode("Field", &root);
        RectTransform::Of(field).Stretch();
        battle.FullShackAnimation = field.AddComponent<ShakeAnimation>();
        Node& back = e.CreateNode("Background", &field);
        RectTransform::Of(back).Stretch();
        back.AddComponent<Image>().color = {0.16f, 0.2f, 0.3f, 1};
        Node& mask = e.CreateNode("DarkMask", &root);
        RectTransform::Of(mask).Stretch();
        Image& dark = mask.AddComponent<Image>();
        dark.color = {0, 0, 0, 0};
        dark.raycastTarget = false;
        battle.DarkMask = dark;
        battle.EffectLayer = BattleEffectLayer::Build(e, root);
    }

    Battle& Scene() { return *Battle::Current(); }
    Platform::Node& SceneRoot() { return Scene().GetNode(); }
    // Where the units stand: under the dark mask and the effect layer, as in the real scene.
    Platform::Node& Field() { return *SceneRoot().Find("Field"); }
    double Now() { return t.GetEngine().Time().UnscaledTime(); }

    static Ptr<G::MonsterInfo> Monster(G::Element element) {
        auto monster = std::make_shared<G::MonsterInfo>();
        monster->Element(element);
        return monster;
    }

    // A member with a unit on screen at (x, y) in canvas units from the centre.
    template <class Unit>
    G::Member& AddUnit(G::Team& team, G::Element element, Platform::Vec2 at, const char* name) {
        using namespace Platform;
        Ptr<G::Member> member = team.AddMember(Monster(element));
        Node& node = t.GetEngine().CreateNode(name, &Field());
        RectTransform::Of(node).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {120, 120}, at);
        Image& figure = node.AddComponent<Image>();
        figure.color = element == G::Element::Fire ? Color{0.8f, 0.35f, 0.25f, 1} : Color{0.35f, 0.55f, 0.8f, 1};
        Unit& unit = node.AddComponent<Unit>();
        unit.Member(member);
        unit.DamagePosition = 70;
        if constexpr (std::is_same_v<Unit, BattleAlly>)
            Scene().Allies().push_back(&unit);
        else
            Scene().Enemies().push_back(&unit);
        return *member;
    }
    G::Member& Hero(G::Element element = G::Element::Fire, Platform::Vec2 at = {-150, -300}) {
        return AddUnit<BattleAlly>(allies, element, at, "Hero");
    }
    G::Member& Foe(Platform::Vec2 at = {0, 250}) { return AddUnit<BattleEnemy>(enemies, G::Element::Water, at, "Foe"); }

    // A member with a real unit card from the unit templates (for the screenshots), at (x, y).
    G::Member& PlaceUnit(const char* path, G::Team& team, int32_t imageId, G::Element element, Platform::Vec2 at) {
        BattleUnitTemplates::Register(Platform::Resources::Instance());
        Ptr<G::Member> member = team.AddMember(Monster(element));
        member->Monster()->ImageId(imageId);
        member->Monster()->Quality(3);
        auto* prefab = ResourceLoader::Load<BattleUnit>(path);
        EXPECT_NE(prefab, nullptr);
        Platform::Node& node = t.GetEngine().Instantiate(prefab->GetNode(), &Field());
        Platform::RectTransform::Of(node).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                              Platform::RectTransform::Of(node).sizeDelta(), at);
        BattleUnit& unit = *node.GetComponent<BattleUnit>();
        unit.SetupMember(member);
        if (auto* ally = dynamic_cast<BattleAlly*>(&unit))
            Scene().Allies().push_back(ally);
        else
            Scene().Enemies().push_back(static_cast<BattleEnemy*>(&unit));
        return *member;
    }

    static Ptr<G::SpellInfo> Spell(const std::string& name, G::TriggerType trigger,
                                   G::SpellType type = G::SpellType::Damage,
                                   G::DamageType damage = G::DamageType::Physics) {
        auto info = std::make_shared<G::SpellInfo>();
        info->Name(name);
        info->TriggerType(trigger);
        info->SpellType(type);
        info->DamageType(damage);
        return info;
    }
    static Ptr<G::AttackAction> Attack(G::Member& actor, Ptr<G::SpellInfo> spell, std::vector<G::Member*> targets) {
        auto attack = std::make_shared<G::AttackAction>();
        attack->Actor(&actor);
        attack->SpellInfo(std::move(spell));
        auto list = std::make_shared<G::Targets>();
        for (G::Member* m : targets) list->AddTarget(m);
        attack->Targets(list);
        attack->TotalHit(1);
        return attack;
    }

    // Subscribes before `play` runs, so a raise inside it is seen; then steps until completion
    // (bounded) and a little further, so a late second raise shows too.
    // `during` runs before each frame with the seconds since Play.
    Raised Record(const Ptr<G::AnimationController>& controller, const std::function<void()>& play,
                  const std::function<void(double)>& during = {}, double limit = 5) {
        auto raised = std::make_shared<Raised>();
        const double start = Now();
        controller->Completed().Subscribe(
            [this, raised, start](const G::AnimationController&) { raised->completions.push_back(Now() - start); });
        if (auto* attack = dynamic_cast<G::AttackAnimationController*>(controller.get()))
            attack->Hit.Subscribe(
                [this, raised, start](const G::AttackAnimationController&, const G::AnimationHitEventArgs& e) {
                    raised->hits.push_back(Now() - start);
                    raised->struck.push_back(e.Target().get());
                });
        play();
        EXPECT_TRUE(raised->hits.empty()) << "a hit inside Play";
        EXPECT_TRUE(raised->completions.empty()) << "completed inside Play";
        while (raised->completions.empty() && Now() - start < limit) {
            if (during) during(Now() - start);
            t.Step(1);
        }
        t.Stepper().StepSeconds(0.3);
        return *raised;
    }
};

}  // namespace EffectTesting
