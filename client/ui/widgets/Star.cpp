/*
 * Pops a star, at once or from a delayed routine, by scaling one referenced node and playing one
 * referenced particle system.
 */
#include "client/ui/widgets/Star.h"

#include "platform/tween/Tweens.h"

using namespace Platform;

void Star::PopStar() {
    // Either reference may be unset; its half of the pop is then skipped.
    if (RectTransform* star = ColorStar.Get()) Tweens::Scale(star->GetNode(), {1, 1, 1}, 0.5).SetEase(Ease::OutBack);
    if (Platform::ParticleSystem* sparkle = ParticleSystem.Get()) sparkle->Play();
}

void Star::DelayPopStar(float delay) { StartRoutine(PopAfter(delay)); }

Routine Star::PopAfter(float delay) {
    co_await WaitSeconds{delay};
    PopStar();
}
