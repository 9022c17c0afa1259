#pragma once
// A rotating light over the caster, three waves spreading from it and notes over the field; every
// target is struck when the notes end.
#include "client/battle/effects/ActiveEffect.h"

namespace Zentro::Glimmark::Effects {

class RequiemEffect : public ActiveEffect {
public:
    using ActiveEffect::ActiveEffect;

    static constexpr double LightSeconds = 0.2;
    static constexpr double WaveSeconds = 0.3;
    static constexpr double WaveApart = 0.15;
    static constexpr float WaveSize = 2000;

    void PlayToAlly() override;
    void PlayToEnemy() override;

private:
    Platform::Routine DoPlayToEnemy(Keep keep);
    // One wave from the caster, below the rest of the layer, handed back when it has spread.
    static void Wave(BattleUnit* caster);
};

}  // namespace Zentro::Glimmark::Effects
