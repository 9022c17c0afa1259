/*
 * Moves one sign down and then up with the healing layer up, then hides the layer and reports the
 * hits and completion. The waits match the two moves, so the rise starts as the dip ends.
 */
#include "client/battle/effects/staged/ResuscitationEffect.h"

#include "client/battle/effectlayer/BattleEffectLayer.h"
#include "client/battle/effectlayer/EffectUtility.h"
#include "client/battle/gems/ViewTweens.h"
#include "client/ui/animation/TweenAnimation.h"
#include "platform/engine/Node.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

namespace Zentro::Glimmark::Effects {

void ResuscitationEffect::Play() {
    if (CompleteIfNoTargets()) return;
    Start(DoPlay(Self()));
}

Routine ResuscitationEffect::DoPlay(Keep) {
    co_await DoRuneAnimation();
    if (BattleEffectLayer* layer = EffectUtility::EffectLayer()) layer->ShowHealingLayer();
    Ref<RectTransform> sign;
    if (TweenAnimation* animation = TakeOnLayer("Resuscitation1")) {
        animation->GetNode().SetLocalScale({1, 1, 1});
        animation->Play();
        RectTransform& rect = RectTransform::Of(animation->GetNode());
        // The rise leaves the sign at y 175, so one that is reused must be put back to 0 before it
        // dips.
        rect.anchoredPosition({0, 0});
        sign = rect;
    }
    if (RectTransform* rect = sign.Get()) ViewTweens::AnchoredMove(*rect, {0, DipY}, DipSeconds);
    co_await WaitSeconds{DipSeconds};
    // Starts from the dip's end, so the sign travels from -170 to 175, 345 units in 0.625 seconds.
    if (RectTransform* rect = sign.Get()) ViewTweens::AnchoredMove(*rect, {0, RiseY}, RiseSeconds);
    co_await WaitSeconds{RiseSeconds};

    if (BattleEffectLayer* layer = EffectUtility::EffectLayer()) layer->HideHealingLayer();
    RaiseHitAll();
    RaiseCompleted();
}

}  // namespace Zentro::Glimmark::Effects
