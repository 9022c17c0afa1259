/*
 * Runs one timed routine for a cast from either side: the rune, then a picture that drops from
 * StartY to the middle and climbs back while its armour grows and fades. The waits are fixed
 * lengths and do not depend on the tweens, so the hits and the completion keep their moments even
 * when no animation could be taken.
 */
#include "client/battle/effects/staged/SprintEffect.h"

#include "client/battle/effectlayer/BattleEffectLayer.h"
#include "client/battle/effectlayer/EffectUtility.h"
#include "client/battle/gems/ViewTweens.h"
#include "client/ui/animation/TweenAnimation.h"
#include "platform/engine/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

namespace Zentro::Glimmark::Effects {

void SprintEffect::Play() {
    if (CompleteIfNoTargets()) return;
    Start(DoPlay(Self()));
}

Routine SprintEffect::DoPlay(Keep) {
    co_await DoRuneAnimation();
    if (BattleEffectLayer* layer = EffectUtility::EffectLayer()) layer->ShowHealingLayer();
    // A handle, read again before each move, so a node that is gone after a wait is skipped; it
    // stays empty when no animation was taken.
    Ref<RectTransform> dash;
    if (TweenAnimation* animation = TakeOnLayer("Sprint")) {
        Node& node = animation->GetNode();
        node.SetLocalScale({1, 1, 1});
        animation->Play();
        // The armour is the template's last picture, depth first.
        const std::vector<Image*> images = node.GetComponentsInChildren<Image>(true);
        if (!images.empty()) {
            Image& armour = *images.back();
            armour.GetNode().SetLocalScale({0, 0, 1});
            armour.color = {1, 1, 1, 1};
            Tweens::NewSequence()
                .Append(Tweens::Scale(armour.GetNode(), {1, 1, 1}, ArmourGrowSeconds))
                .Append(ViewTweens::Alpha(armour, 0, ArmourFadeSeconds))
                .SetTarget(armour.GetNode());
        }
        RectTransform& rect = RectTransform::Of(node);
        rect.anchoredPosition({0, StartY});
        dash = rect;
    }
    if (RectTransform* rect = dash.Get()) ViewTweens::AnchoredMove(*rect, {0, 0}, DownSeconds);
    co_await WaitSeconds{DownSeconds};
    // The climb ends at 1/3 + 2/3 = 1 s, before the armour has faded at 0.9375 + 0.3 = 1.2375 s;
    // the wait below covers the remaining 0.904 s or so.
    if (RectTransform* rect = dash.Get()) ViewTweens::AnchoredMove(*rect, {0, StartY}, BackSeconds);
    // Until the armour's grow and fade are over.
    co_await WaitSeconds{ArmourGrowSeconds + ArmourFadeSeconds - DownSeconds};

    if (BattleEffectLayer* layer = EffectUtility::EffectLayer()) layer->HideHealingLayer();
    RaiseHitAll();
    RaiseCompleted();
}

}  // namespace Zentro::Glimmark::Effects
