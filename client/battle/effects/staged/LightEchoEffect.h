#pragma once
// A light that shrinks away and a dragon that rises in its place and fades, over the healing layer;
// the same for either side.
#include "client/battle/effects/ActiveEffect.h"

namespace Zentro::Glimmark::Effects {

class LightEchoEffect : public ActiveEffect {
public:
    using ActiveEffect::ActiveEffect;

    static constexpr float Y = 225;
    static constexpr double LightHold = 0.3;
    static constexpr double ShrinkSeconds = 0.2;
    static constexpr double DragonAfter = 0.15;
    static constexpr double DragonInSeconds = 0.2;
    static constexpr double DragonHold = 0.5;
    static constexpr double DragonFadeSeconds = 0.2;

    // Both sides play DoPlay; an attack without targets completes a frame later.
    void Play() override;

private:
    Platform::Routine DoPlay(Keep keep);
};

}  // namespace Zentro::Glimmark::Effects
