#include "client/battle/effects/shots/ShotVolleyEffect.h"

#include <vector>

#include "battle/actions/AttackAction.h"
#include "battle/spells/Targets.h"
#include "battle/units/Member.h"
#include "client/battle/effectlayer/BattleEffectLayer.h"
#include "client/battle/effectlayer/EffectUtility.h"
#include "client/battle/toolbar/EnemyAnimation.h"
#include "client/ui/animation/TweenAnimation.h"
#include "client/ui/list/LayoutExtentions.h"
#include "platform/engine/Node.h"

using namespace Platform;

namespace Zentro::Glimmark::Effects {

void ShotVolleyEffect::RemoveShot() {
    if (shotCount-- <= 1) RaiseCompleted();
}

std::vector<Model::Ptr<Member>> ShotVolleyEffect::TakeAim() {
    std::vector<Model::Ptr<Member>> members;
    for (const Model::Ptr<Target>& target : Attack()->Targets()->TargetList())
        if (target && target->Member()) members.push_back(target->Member()->SharedFromThis());
    shotCount = static_cast<int>(members.size());
    return members;
}

RoutineHandle ShotVolleyEffect::DoPlayToAlly(const std::string& flashKey) {
    return Start(FlashRoutine(Self(), flashKey));
}

Routine ShotVolleyEffect::FlashRoutine(Keep, std::string flashKey) {
    DoDarkBackground();
    co_await DoLaunchAnimation();
    Tween last;
    // A copy: a hit may change the list it came from.
    const std::vector<Model::Ptr<Target>> targets = Attack()->Targets()->TargetList();
    for (const Model::Ptr<Target>& target : targets) {
        EffectUtility::ShakeBattleField();
        last = {};
        if (TweenAnimation* flash = TakeOnLayer(flashKey)) {
            LayoutExtentions::FillInParent(RectTransform::Of(flash->GetNode()));
            auto* enemy = dynamic_cast<EnemyAnimation*>(flash);
            last = enemy ? enemy->QuickPlay() : flash->Play();
        }
        RaiseHit(target ? target->Member() : nullptr, 0);
        co_await WaitSeconds{FlashInterval};
    }
    Platform::WaitUntil ended = WaitFor(last);
    co_await ended;
    RaiseCompleted();
    if (BattleEffectLayer* layer = EffectUtility::EffectLayer()) layer->HideDamageLayer();
    DoLightBackground();
}

}  // namespace Zentro::Glimmark::Effects
