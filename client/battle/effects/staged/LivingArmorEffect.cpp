/*
 * Grows an emblem from nothing, swells it to six times its size and fades it out with the healing
 * layer up, then hands it back and reports the hits and completion. The stages follow fixed waits,
 * about 0.4 + 0.5 + 0.3 = 1.2 seconds after the runes.
 */
#include "client/battle/effects/staged/LivingArmorEffect.h"

#include "client/battle/effectlayer/BattleEffectLayer.h"
#include "client/battle/effectlayer/EffectUtility.h"
#include "client/battle/effects/EffectFactory.h"
#include "client/battle/gems/ViewTweens.h"
#include "client/ui/animation/TweenAnimation.h"
#include "client/ui/pool/PoolManager.h"
#include "client/ui/widgets/ColorHelper.h"
#include "platform/engine/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

using namespace Platform;

namespace Zentro::Glimmark::Effects {

void LivingArmorEffect::Play() {
    if (CompleteIfNoTargets()) return;
    // The routine's parameter stays in its coroutine frame, so what Self() returns is held until
    // the routine ends.
    Start(DoPlay(Self()));
}

Routine LivingArmorEffect::DoPlay(Keep) {
    co_await DoRuneAnimation();
    if (BattleEffectLayer* layer = EffectUtility::EffectLayer()) layer->ShowHealingLayer();
    EffectFactory::PlaySound("SD_LivingArmor");
    Ref<Node> emblem;
    if (TweenAnimation* animation = TakeAt("LivingArmor", 0, Y)) {
        Node& node = animation->GetNode();
        node.SetLocalScale({0, 0, 1});
        // A pooled emblem comes back faded out.
        if (Image* image = node.GetComponent<Image>()) image->color = ColorHelper::ChangeAlpha(image->color, 1);
        Tweens::Scale(node, {1, 1, 1}, InSeconds);
        emblem = node;
    }
    // Includes the 0.2 seconds of growth, so the emblem rests at normal size for another 0.2
    // before it swells.
    co_await WaitSeconds{Hold};
    if (Node* node = emblem.Get()) Tweens::Scale(*node, {SwellScale, SwellScale, 1}, SwellSeconds);
    // The swell takes 0.3 of these 0.5 seconds; the fade starts after 0.2 at full swell.
    co_await WaitSeconds{SwellHold};
    if (Node* node = emblem.Get())
        if (Image* image = node->GetComponent<Image>()) ViewTweens::Alpha(*image, 0, FadeSeconds);
    co_await WaitSeconds{FadeSeconds};

    if (emblem) PoolManager::Pool().Destroy(emblem);
    if (BattleEffectLayer* layer = EffectUtility::EffectLayer()) layer->HideHealingLayer();
    RaiseHitAll();
    RaiseCompleted();
}

}  // namespace Zentro::Glimmark::Effects
