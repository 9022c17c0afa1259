#pragma once
// Two sights that close in on the first target from either side, pulse, and strike every target
// 0.12 s after they meet. An enemy's cast is the generic one with "E005".
#include "client/battle/effects/ActiveEffect.h"

namespace Zentro::Glimmark::Effects {

class SnipeEffect : public ActiveEffect {
public:
    using ActiveEffect::ActiveEffect;

    static constexpr const char* LeftSight = "Snipe1";
    static constexpr const char* RightSight = "Snipe2";
    static constexpr const char* FlashTemplate = "E005";
    static constexpr const char* Sound = "SD_Snipe";
    static constexpr float SightOffset = 100;
    static constexpr double ConvergeSeconds = 0.5;
    static constexpr double PulseSeconds = 0.12;
    static constexpr float PulseScale = 1.2f;
    // World units.
    static constexpr float PulseRise = 0.1f;

    void PlayToAlly() override { PlayGenericEnemyAttack(FlashTemplate); }
    void PlayToEnemy() override;

private:
    Platform::Routine DoPlayToEnemy(Keep keep);
};

}  // namespace Zentro::Glimmark::Effects
