#pragma once
// The armour emblem appears, swells and fades over the healing layer; the same for either side.
#include "client/battle/effects/ActiveEffect.h"

namespace Zentro::Glimmark::Effects {

class LivingArmorEffect : public ActiveEffect {
public:
    using ActiveEffect::ActiveEffect;

    static constexpr float Y = 156;
    static constexpr double InSeconds = 0.2;
    static constexpr double Hold = 0.4;
    static constexpr float SwellScale = 6;
    static constexpr double SwellSeconds = 0.3;
    static constexpr double SwellHold = 0.5;
    static constexpr double FadeSeconds = 0.3;

    // Both sides play DoPlay; an attack without targets completes a frame later.
    void Play() override;

private:
    Platform::Routine DoPlay(Keep keep);
};

}  // namespace Zentro::Glimmark::Effects
