/*
 * Gives each of these spells its own flash template for an enemy's cast, leaving a hero's cast to
 * the inherited GenericActiveEffect.
 */
#include "client/battle/effects/spells/GenericSpellEffects.h"

namespace Zentro::Glimmark::Effects {

void BloodSacrificeEffect::PlayToAlly() { PlayGenericEnemyAttack("E008"); }

void IcePathEffect::PlayToAlly() { PlayGenericEnemyAttack("E001"); }

void PoisonousBiteEffect::PlayToAlly() { PlayGenericEnemyAttack("E002"); }

void SpikeRaidEffect::PlayToAlly() { PlayGenericEnemyAttack("E011"); }

}  // namespace Zentro::Glimmark::Effects
