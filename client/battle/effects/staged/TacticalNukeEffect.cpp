#include "client/battle/effects/staged/TacticalNukeEffect.h"

#include <vector>

#include "battle/actions/AttackAction.h"
#include "battle/spells/Targets.h"
#include "client/battle/effects/EffectFactory.h"
#include "client/battle/units/BattleUnit.h"
#include "client/ui/animation/TweenAnimation.h"
#include "client/ui/pool/PoolManager.h"
#include "client/ui/widgets/ColorHelper.h"
#include "platform/engine/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

using namespace Platform;

namespace Zentro::Glimmark::Effects {

void TacticalNukeEffect::PlayToAlly() { PlayGenericEnemyAttack("E004"); }

void TacticalNukeEffect::PlayToEnemy() { Start(DoPlayToEnemy(Self())); }

Routine TacticalNukeEffect::DoPlayToEnemy(Keep) {
    DoDarkBackground();
    co_await DoLaunchAnimation();
    EffectFactory::PlaySound("SD_TacticalNuke");
    // Handles, not pointers: a unit may go while the marks shrink.
    std::vector<Ref<BattleUnit>> units;
    for (const Model::Ptr<Target>& target : std::vector<Model::Ptr<Target>>(Attack()->Targets()->TargetList()))
        if (BattleUnit* unit = target ? GetUnit(target->Member()) : nullptr) units.emplace_back(unit);

    std::vector<Ref<Node>> marks;
    for (const Ref<BattleUnit>& unit : units)
        if (TweenAnimation* mark = TakeAtUnit("TacticalNuke1", unit.Get())) {
            Node& node = mark->GetNode();
            node.SetLocalScale({MarkScale, MarkScale, 1});
            Tweens::Scale(node, {1, 1, 1}, MarkSeconds);
            marks.emplace_back(node);
        }
    // The tweens' own length, so the hits keep their moment without marks.
    co_await WaitSeconds{MarkSeconds};

    std::vector<Ref<Image>> bombs;
    for (const Ref<BattleUnit>& unit : units) {
        // Upside down, dropped from above onto the unit. Turned rather than mirrored (a scale of
        // -1 on y): pictures draw unmirrored, and the bomb is the same either way.
        TweenAnimation* bomb = TakeBeside("TacticalNuke2", unit.Get(), 0, BombHeight);
        if (!bomb) continue;
        Node& node = bomb->GetNode();
        node.SetLocalEulerAngles({0, 0, 180});
        const Vec3 from = node.LocalPosition();
        Tweens::LocalMove(node, {from.x, from.y - BombHeight, from.z}, BombSeconds).SetEase(Ease::InQuad);
        if (Image* image = node.GetComponent<Image>()) {
            image->color = {1, 1, 1, 1};
            bombs.emplace_back(image);
        }
    }
    co_await WaitSeconds{BombSeconds};

    for (const Ref<Node>& mark : marks) PoolManager::Pool().Destroy(mark);
    for (const Ref<Image>& bomb : bombs)
        if (Image* image = bomb.Get()) image->color = ColorHelper::ChangeAlpha(image->color, 0);
    RaiseHitAll();
    RaiseCompleted();
    DoLightBackground();
}

}  // namespace Zentro::Glimmark::Effects
