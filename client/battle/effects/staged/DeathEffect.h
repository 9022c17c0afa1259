#pragma once
// Death over the first target and a glow in the caster's colour; every target is struck when the
// death's own animation ends, no sooner than the glow has shown.
#include "client/battle/effects/ActiveEffect.h"

namespace Zentro::Glimmark::Effects {

class DeathEffect : public ActiveEffect {
public:
    using ActiveEffect::ActiveEffect;

    static constexpr double GlowAfter = 0.8;
    static constexpr double GlowInSeconds = 0.2;
    static constexpr double GlowOutSeconds = 0.5;

    void PlayToAlly() override;
    void PlayToEnemy() override;

private:
    Platform::Routine DoPlayToEnemy(Keep keep);
};

}  // namespace Zentro::Glimmark::Effects
