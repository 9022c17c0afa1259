#pragma once
// Two sigils over the healing layer, one after the other; the same for either side.
#include "client/battle/effects/ActiveEffect.h"

namespace Zentro::Glimmark::Effects {

class DeathPactEffect : public ActiveEffect {
public:
    using ActiveEffect::ActiveEffect;

    // Both sides play DoPlay; an attack without targets completes a frame later.
    void Play() override;

private:
    Platform::Routine DoPlay(Keep keep);
};

}  // namespace Zentro::Glimmark::Effects
