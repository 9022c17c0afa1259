/*
 * Plays one picture that grows while it fades, with sizes and times taken from the Look its
 * subclass passes in. The mask and the picture are held until the fade ends, while the number is
 * shown at the start.
 */
#include "client/battle/effects/hits/FlashBeatenEffects.h"

#include "battle/units/AttackDamage.h"
#include "client/battle/effects/hits/HitPictures.h"
#include "client/battle/gems/ViewTweens.h"
#include "client/ui/animation/TweenAnimation.h"
#include "platform/engine/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

using namespace Platform;

namespace Zentro::Glimmark::Effects {

void GrowAndFadeBeatenEffect::PlayEnemyBeaten() { Start(Routine(Self())); }

Platform::Routine GrowAndFadeBeatenEffect::Routine(Keep) {
    DoShowEnemyBeatenMask();
    DoShakeEnemyField(0);
    Ref<TweenAnimation> ring = TakeBeside(look_.templateName, GetUnit(Damage()->Target()));
    if (TweenAnimation* a = ring.Get()) {
        // z stays 1: the picture is flat, and a zero scale would leave its children unplaceable.
        Tweens::Scale(a->GetNode(), {look_.grow, look_.grow, 1}, look_.growSeconds);
        if (auto* image = a->GetNode().GetComponent<Image>()) {
            image->color = {1, 1, 1, 1};
            Tween fade = ViewTweens::Alpha(*image, 0, look_.fadeSeconds);
            if (look_.fadeDelay > 0) fade.SetDelay(look_.fadeDelay);
        }
    }
    ShowDamage();
    // Only the fade is waited for, so growSeconds must not exceed this sum, or the picture goes
    // back while still scaling. The hammer has 0.2 + 0.1 = 0.3 s for 0.3 s of growth, the flash
    // burst 0 + 0.5 for 0.5.
    co_await WaitSeconds{look_.fadeDelay + look_.fadeSeconds};
    DoHideEnemyBeatenMask();
    HitPictures::HandBack(ring);
}

}  // namespace Zentro::Glimmark::Effects
