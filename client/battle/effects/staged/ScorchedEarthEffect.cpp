/*
 * Plays a fire over the whole layer, then two ground animations together under the enemy-beaten
 * mask, and reports the hits and completion when the second of those ends. Tweens set the pace
 * here rather than fixed waits; the ally side plays a generic enemy attack instead.
 */
#include "client/battle/effects/staged/ScorchedEarthEffect.h"

#include "client/battle/effectlayer/BattleEffectLayer.h"
#include "client/battle/effectlayer/EffectUtility.h"
#include "client/ui/animation/TweenAnimation.h"
#include "client/ui/list/LayoutExtentions.h"
#include "client/ui/pool/PoolManager.h"
#include "platform/engine/Node.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

namespace Zentro::Glimmark::Effects {

// Resets scale and position on every take, so a reused instance does not keep what its last use
// left; null when there is nothing to take.
TweenAnimation* ScorchedEarthEffect::OnGround(const std::string& key) {
    TweenAnimation* animation = TakeOnLayer(key);
    if (!animation) return nullptr;
    animation->GetNode().SetLocalScale({1, 1, 1});
    RectTransform::Of(animation->GetNode()).anchoredPosition({0, GroundY});
    return animation;
}

void ScorchedEarthEffect::PlayToAlly() { PlayGenericEnemyAttack("E004"); }

void ScorchedEarthEffect::PlayToEnemy() { Start(DoPlayToEnemy(Self())); }

Routine ScorchedEarthEffect::DoPlayToEnemy(Keep) {
    DoDarkBackground();
    co_await DoRuneAnimation();
    Tween rising;
    Ref<Node> fire;
    if (TweenAnimation* animation = TakeOnLayer("ScorchedEarth1")) {
        LayoutExtentions::FillInParent(RectTransform::Of(animation->GetNode()));
        rising = animation->Play();
        fire = animation->GetNode();
    }
    WaitUntil risen = WaitFor(rising);
    co_await risen;
    // Handed back before the mask goes up, so the full-layer fire does not cover the ground stage.
    if (fire) PoolManager::Pool().Destroy(fire);

    BattleEffectLayer* layer = EffectUtility::EffectLayer();
    if (layer) layer->ShowEnemyBeatenMask();
    Ref<Node> flames;
    if (TweenAnimation* animation = OnGround("ScorchedEarth2")) {
        animation->Play();
        flames = animation->GetNode();
    }
    Tween burning;
    if (TweenAnimation* animation = OnGround("ScorchedEarth3")) burning = animation->Play();
    // Only the third animation's tween is waited for; the flames' own length does not affect when
    // the hits come.
    WaitUntil burnt = WaitFor(burning);
    co_await burnt;
    // The flames have landed by now; handed back rather than left burning on the field.
    if (flames) PoolManager::Pool().Destroy(flames);
    RaiseHitAll();
    RaiseCompleted();
    DoLightBackground();
    // Looked up again because the pointer from before the wait may no longer be current.
    if ((layer = EffectUtility::EffectLayer())) layer->HideEnemyBeatenMask();
}

}  // namespace Zentro::Glimmark::Effects
