/*
 * Plays a sound and has HitPictures::SpringUpAndAway show the burst, with Self() passed along and
 * a callback that shows the damage once the burst is over.
 */
#include "client/battle/effects/hits/WarCryBeatenEffect.h"

#include "battle/units/AttackDamage.h"
#include "client/battle/effects/EffectFactory.h"
#include "client/battle/effects/hits/HitPictures.h"

namespace Zentro::Glimmark::Effects {

void WarCryBeatenEffect::Play() {
    EffectFactory::PlaySound("SD_WarCry2");
    HitPictures::SpringUpAndAway(Self(), TakeAtUnit("WarCry2", GetUnit(Damage()->Target())), HoldSeconds, OutSeconds,
                                 [this] { ShowDamage(); });
}

}  // namespace Zentro::Glimmark::Effects
