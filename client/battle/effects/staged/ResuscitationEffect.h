#pragma once
// The resuscitation sign dips and rises over the healing layer; the same for either side.
#include "client/battle/effects/ActiveEffect.h"

namespace Zentro::Glimmark::Effects {

class ResuscitationEffect : public ActiveEffect {
public:
    using ActiveEffect::ActiveEffect;

    static constexpr float DipY = -170;
    static constexpr double DipSeconds = 0.3125;
    static constexpr float RiseY = 175;
    static constexpr double RiseSeconds = 0.625;

    // Both sides play DoPlay; an attack without targets completes a frame later.
    void Play() override;

private:
    Platform::Routine DoPlay(Keep keep);
};

}  // namespace Zentro::Glimmark::Effects
