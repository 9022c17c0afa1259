/*
 * Grows two overlapping rings from the caster, fades both, and reports the hits partway and
 * completion at the end. The enemy-side routine keeps the time with fixed waits rather than by
 * waiting for the tweens, so the header's durations have to agree with each other.
 */
#include "client/battle/effects/staged/FlashburstEffect.h"

#include "battle/actions/AttackAction.h"
#include "client/battle/effects/EffectFactory.h"
#include "client/battle/gems/ViewTweens.h"
#include "client/battle/units/BattleUnit.h"
#include "client/ui/animation/TweenAnimation.h"
#include "platform/engine/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

namespace Zentro::Glimmark::Effects {

namespace {

void FadeOut(Node& ring) {
    for (Image* image : ring.GetComponentsInChildren<Image>(true))
        ViewTweens::Alpha(*image, 0, FlashburstEffect::FadeSeconds).SetDelay(FlashburstEffect::FadeDelay);
}

}  // namespace

Node* FlashburstEffect::Ring(const std::string& key, BattleUnit* caster, float size, double seconds) {
    TweenAnimation* ring = TakeAtUnit(key, caster);
    if (!ring) return nullptr;
    ViewTweens::Size(RectTransform::Of(ring->GetNode()), {size, size}, seconds).SetEase(Ease::InQuad);
    return &ring->GetNode();
}

void FlashburstEffect::PlayToAlly() { PlayGenericEnemyAttack("E009"); }

void FlashburstEffect::PlayToEnemy() { Start(DoPlayToEnemy(Self())); }

Routine FlashburstEffect::DoPlayToEnemy(Keep) {
    DoDarkBackground();
    co_await DoRuneAnimation();
    EffectFactory::PlaySound("SD_Flashburst");
    const Ref<BattleUnit> caster(GetUnit(Attack()->Actor()));
    const Ref<Node> first(Ring("Flashburst1", caster.Get(), FirstRingSize, FirstRingSeconds));
    // The second ring starts while the first is still growing, 0.2 seconds into its 0.5.
    co_await WaitSeconds{SecondRingAfter};

    // Both fades are queued together and end 0.2 + 0.1 = 0.3 seconds later. That is when the
    // second ring reaches full size, and also the first, at 0.2 + 0.3 = 0.5.
    if (Node* ring = Ring("Flashburst2", caster.Get(), SecondRingSize, SecondRingSeconds)) FadeOut(*ring);
    if (Node* ring = first.Get()) FadeOut(*ring);
    // Hits come 0.15 seconds into that span, and the wait after them covers the other 0.15.
    co_await WaitSeconds{HitAfter};
    RaiseHitAll();
    // The rest of the second ring's fade.
    co_await WaitSeconds{FadeDelay + FadeSeconds - HitAfter};
    RaiseCompleted();
    DoLightBackground();
}

}  // namespace Zentro::Glimmark::Effects
