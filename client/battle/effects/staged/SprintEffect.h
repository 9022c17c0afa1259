#pragma once
// A dash over the healing layer while its armour grows and fades; the same for either side.
#include "client/battle/effects/ActiveEffect.h"

namespace Zentro::Glimmark::Effects {

class SprintEffect : public ActiveEffect {
public:
    using ActiveEffect::ActiveEffect;

    static constexpr float StartY = 200;
    static constexpr double DownSeconds = 1.0 / 3;
    static constexpr double BackSeconds = 2.0 / 3;
    static constexpr double ArmourGrowSeconds = 0.9375;
    static constexpr double ArmourFadeSeconds = 0.3;

    // Both sides play DoPlay; an attack without targets completes a frame later.
    void Play() override;

private:
    Platform::Routine DoPlay(Keep keep);
};

}  // namespace Zentro::Glimmark::Effects
