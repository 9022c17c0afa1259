#pragma once
// The fall-back of an active damage spell: launch, bullets on every target, all hits at once.
#include "client/battle/effects/ActiveEffect.h"

namespace Zentro::Glimmark::Effects {

class GenericActiveEffect : public ActiveEffect {
public:
    using ActiveEffect::ActiveEffect;

    void PlayToEnemy() override;

private:
    Platform::Routine Run(Keep keep);
};

}  // namespace Zentro::Glimmark::Effects
