/*
 * Attaching and triggering run the same coroutine, a trigger showing its damage first; the
 * coroutine takes the emblem at the target's unit, scales and fades it, hands it back and raises
 * completion.
 */
#include "client/battle/effects/hits/LivingArmorBuffEffect.h"

#include "battle/actions/BuffAction.h"
#include "client/battle/effects/hits/HitPictures.h"
#include "client/battle/gems/ViewTweens.h"
#include "client/ui/animation/TweenAnimation.h"
#include "platform/engine/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

using namespace Platform;

namespace Zentro::Glimmark::Effects {

void LivingArmorBuffEffect::DoAttachAnimation() { Start(Routine(Self())); }

void LivingArmorBuffEffect::DoTriggerAnimation() {
    ShowTriggerDamage();
    Start(Routine(Self()));
}

Platform::Routine LivingArmorBuffEffect::Routine(Keep) {
    Ref<TweenAnimation> emblem = TakeAtUnit("LivingArmor", GetUnit(Action()->Target()));
    // The Ref is asked again after the wait, as the emblem may be gone by then. The waits run
    // without it too, so completion still comes at 0.4 + 0.2 s.
    if (TweenAnimation* a = emblem.Get()) {
        a->GetNode().SetLocalScale({0, 0, 1});
        Tweens::Scale(a->GetNode(), {1.5f, 1.5f, 1.5f}, GrowSeconds);
    }
    co_await WaitSeconds{HoldSeconds};
    if (TweenAnimation* a = emblem.Get())
        if (auto* image = a->GetNode().GetComponent<Image>()) ViewTweens::Alpha(*image, 0, FadeSeconds);
    co_await WaitSeconds{FadeSeconds};
    HitPictures::HandBack(emblem);
    RaiseCompleted();
}

}  // namespace Zentro::Glimmark::Effects
