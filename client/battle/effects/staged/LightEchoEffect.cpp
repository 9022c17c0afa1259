/*
 * Shows a light that shrinks away, then a dragon that grows in the same place and fades, all with
 * the healing layer up. Fixed waits drive the stages, and the hits and completion are reported
 * once both nodes are handed back and the layer is hidden.
 */
#include "client/battle/effects/staged/LightEchoEffect.h"

#include "client/battle/effectlayer/BattleEffectLayer.h"
#include "client/battle/effectlayer/EffectUtility.h"
#include "client/battle/effects/EffectFactory.h"
#include "client/battle/gems/ViewTweens.h"
#include "client/ui/animation/TweenAnimation.h"
#include "client/ui/pool/PoolManager.h"
#include "platform/engine/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

using namespace Platform;

namespace Zentro::Glimmark::Effects {

void LightEchoEffect::Play() {
    if (CompleteIfNoTargets()) return;
    Start(DoPlay(Self()));
}

Routine LightEchoEffect::DoPlay(Keep) {
    co_await DoRuneAnimation();
    if (BattleEffectLayer* layer = EffectUtility::EffectLayer()) layer->ShowHealingLayer();
    EffectFactory::PlaySound("SD_LightEcho");
    Ref<Node> light;
    if (TweenAnimation* animation = TakeAt("LightEcho1", 0, Y)) light = animation->GetNode();
    co_await WaitSeconds{LightHold};
    // The shrink takes 0.2 seconds but the wait below is 0.15, so the dragon takes over just
    // before the light has fully gone.
    if (Node* node = light.Get()) Tweens::Scale(*node, {0, 0, 1}, ShrinkSeconds);
    co_await WaitSeconds{DragonAfter};

    if (light) PoolManager::Pool().Destroy(light);
    Ref<Node> dragon;
    Ref<CanvasGroup> group;
    if (TweenAnimation* animation = TakeAt("LightEcho2", 0, Y)) {
        Node& node = animation->GetNode();
        node.SetLocalScale({0, 0, 1});
        Tweens::Scale(node, {1, 1, 1}, DragonInSeconds);
        dragon = node;
        group = node.GetComponent<CanvasGroup>();
        // A pooled dragon comes back faded out.
        if (group) group->alpha = 1;
    }
    // Counted from the start of the growth: 0.2 of these 0.5 seconds go on growing, leaving 0.3 at
    // full size.
    co_await WaitSeconds{DragonHold};
    if (CanvasGroup* g = group.Get()) ViewTweens::Fade(*g, 0, DragonFadeSeconds);
    // As long as the fade, so the dragon is not handed back while it still shows.
    co_await WaitSeconds{DragonFadeSeconds};

    if (dragon) PoolManager::Pool().Destroy(dragon);
    if (BattleEffectLayer* layer = EffectUtility::EffectLayer()) layer->HideHealingLayer();
    RaiseHitAll();
    RaiseCompleted();
}

}  // namespace Zentro::Glimmark::Effects
