#pragma once
// A shock wave that sweeps the enemy row from left to right, striking each target as it passes
// the target's centre. An enemy's cast is the generic one with "E003".
#include "client/battle/effects/ActiveEffect.h"

namespace Zentro::Glimmark::Effects {

class StrongShockEffect : public ActiveEffect {
public:
    using ActiveEffect::ActiveEffect;

    static constexpr const char* WaveTemplate = "StrongShock1";
    static constexpr const char* FlashTemplate = "E003";
    static constexpr double SweepSeconds = 1.3;
    // The wave starts this far left of the layer's left edge and ends right of the middle.
    static constexpr float StartOutside = 180;
    static constexpr float EndRight = 100;

    void PlayToAlly() override { PlayGenericEnemyAttack(FlashTemplate); }
    void PlayToEnemy() override;

private:
    Platform::Routine DoPlayToEnemy(Keep keep);
};

}  // namespace Zentro::Glimmark::Effects
