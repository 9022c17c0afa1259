#include "client/battle/effects/staged/DieoutAxeEffect.h"

#include <algorithm>

#include "battle/actions/AttackAction.h"
#include "client/battle/effectlayer/BattleEffectLayer.h"
#include "client/battle/effectlayer/EffectUtility.h"
#include "client/battle/toolbar/EnemyAnimation.h"
#include "client/ui/animation/TweenAnimation.h"
#include "client/ui/list/LayoutExtentions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

namespace Zentro::Glimmark::Effects {

namespace {

double SceneSeconds() {
    Engine* engine = Engine::Current();
    return engine ? engine->Time().Time() : 0;
}

}  // namespace

void DieoutAxeEffect::PlayToAlly() { Start(DoPlayToAlly(Self())); }

void DieoutAxeEffect::PlayToEnemy() { Start(DoPlayToEnemy(Self())); }

Routine DieoutAxeEffect::DoPlayToEnemy(Keep) {
    DoDarkBackground();
    co_await DoLaunchAnimation();
    co_await DoBulletDrop();
    Member* first = FirstTarget();
    Tween axe;
    if (TweenAnimation* animation = TakeBeside("DieoutAxe1", GetUnit(first))) axe = animation->Play();
    // With one hit or none there is nothing to pace (and nothing to divide by).
    const int32_t hits = Attack()->TotalHit();
    if (hits > 1) {
        const double apart = PacedSeconds / hits;
        // Each hit on its own moment from the start, so a frame's lateness does not add up.
        const double start = SceneSeconds();
        for (int32_t i = 0; i + 1 < hits; ++i) {
            co_await WaitSeconds{std::max(0.0, start + (i + 1) * apart - SceneSeconds())};
            RaiseHit(first, i);
        }
    }
    WaitUntil swung = WaitFor(axe);
    co_await swung;
    RaiseHitAll();
    RaiseCompleted();
    DoLightBackground();
}

Routine DieoutAxeEffect::DoPlayToAlly(Keep) {
    DoDarkBackground();
    co_await DoLaunchAnimation();
    Member* first = FirstTarget();
    const int32_t hits = Attack()->TotalHit();
    Tween flash;
    for (int32_t i = 0; i < hits; ++i) {
        EffectUtility::ShakeBattleField();
        if (TweenAnimation* animation = TakeOnLayer("E011")) {
            LayoutExtentions::FillInParent(RectTransform::Of(animation->GetNode()));
            auto* enemy = dynamic_cast<EnemyAnimation*>(animation);
            flash = enemy ? enemy->QuickPlay() : animation->Play();
        }
        RaiseHit(first, i);
        co_await WaitSeconds{FlashSeconds};
    }
    // No hit, no flash to wait for.
    if (hits > 0) {
        WaitUntil flashed = WaitFor(flash);
        co_await flashed;
    }
    RaiseCompleted();
    if (BattleEffectLayer* layer = EffectUtility::EffectLayer()) layer->HideDamageLayer();
    DoLightBackground();
}

}  // namespace Zentro::Glimmark::Effects
