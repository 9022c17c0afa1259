/*
 * Plays a sound and leaves the picture and its timing to HitPictures::SpringUpAndAway, giving it
 * Self() beside a callback that holds a bare this and raises completion.
 */
#include "client/battle/effects/hits/PietyWardBuffEffect.h"

#include "battle/actions/BuffAction.h"
#include "client/battle/effects/EffectFactory.h"
#include "client/battle/effects/hits/HitPictures.h"

namespace Zentro::Glimmark::Effects {

void PietyWardBuffEffect::DoAttachAnimation() {
    EffectFactory::PlaySound("SD_PietyWard2");
    HitPictures::SpringUpAndAway(Self(), TakeAtUnit("PietyWard2", GetUnit(Action()->Target())), HoldSeconds,
                                 OutSeconds, [this] { RaiseCompleted(); });
}

}  // namespace Zentro::Glimmark::Effects
