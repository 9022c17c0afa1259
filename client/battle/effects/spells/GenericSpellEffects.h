#pragma once
// The spells that look like the generic active spell when a hero casts them (launch, a bullet on
// every target, all hits at once) and flash their own template when an enemy does.
#include "client/battle/effects/GenericActiveEffect.h"

namespace Zentro::Glimmark::Effects {

class BloodSacrificeEffect : public GenericActiveEffect {
public:
    using GenericActiveEffect::GenericActiveEffect;
    void PlayToAlly() override;
};

class IcePathEffect : public GenericActiveEffect {
public:
    using GenericActiveEffect::GenericActiveEffect;
    void PlayToAlly() override;
};

class PoisonousBiteEffect : public GenericActiveEffect {
public:
    using GenericActiveEffect::GenericActiveEffect;
    void PlayToAlly() override;
};

class SpikeRaidEffect : public GenericActiveEffect {
public:
    using GenericActiveEffect::GenericActiveEffect;
    void PlayToAlly() override;
};

}  // namespace Zentro::Glimmark::Effects
