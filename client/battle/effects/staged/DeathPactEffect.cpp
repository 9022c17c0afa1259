/*
 * Shows two sigils in turn with the healing layer up around both, then reports the hits and
 * completion. Each sigil's tween is waited for before the next is taken.
 */
#include "client/battle/effects/staged/DeathPactEffect.h"

#include "client/battle/effectlayer/BattleEffectLayer.h"
#include "client/battle/effectlayer/EffectUtility.h"
#include "client/ui/animation/TweenAnimation.h"

using namespace Platform;

namespace Zentro::Glimmark::Effects {

void DeathPactEffect::Play() {
    if (CompleteIfNoTargets()) return;
    Start(DoPlay(Self()));
}

Routine DeathPactEffect::DoPlay(Keep) {
    co_await DoRuneAnimation();
    if (BattleEffectLayer* layer = EffectUtility::EffectLayer()) layer->ShowHealingLayer();
    for (const char* key : {"DeathPact1", "DeathPact2"}) {
        // Declared inside the loop, so if the second sigil is missing, the first one's tween is
        // not waited for again.
        Tween sigil;
        if (TweenAnimation* animation = TakeAt(key, 0, 100)) sigil = animation->Play();
        WaitUntil shown = WaitFor(sigil);
        co_await shown;
    }
    if (BattleEffectLayer* layer = EffectUtility::EffectLayer()) layer->HideHealingLayer();
    RaiseHitAll();
    RaiseCompleted();
}

}  // namespace Zentro::Glimmark::Effects
