#include "client/battle/effects/hits/LightEchoBuffEffect.h"

#include "battle/actions/BuffAction.h"
#include "client/ui/animation/TweenAnimation.h"

namespace Zentro::Glimmark::Effects {

// The glow returns itself to the pool when its animation ends.
void LightEchoBuffEffect::DoAttachAnimation() {
    if (TweenAnimation* glow = TakeAtUnit("LightEcho3", GetUnit(Action()->Target()))) glow->Play();
    DelayAndRaiseCompleted(AttachSeconds);
}

}  // namespace Zentro::Glimmark::Effects
