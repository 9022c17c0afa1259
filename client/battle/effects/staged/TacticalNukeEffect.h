#pragma once
// A hero's tactical nuke: a focus mark shrinking onto every target, then a bomb falling on each;
// every target is struck when the bombs land.
#include "client/battle/effects/ActiveEffect.h"

namespace Zentro::Glimmark::Effects {

class TacticalNukeEffect : public ActiveEffect {
public:
    using ActiveEffect::ActiveEffect;

    static constexpr double MarkSeconds = 0.3;
    static constexpr double BombSeconds = 0.4;
    static constexpr float MarkScale = 1.5f;
    static constexpr float BombHeight = 500;

    void PlayToAlly() override;
    void PlayToEnemy() override;

private:
    Platform::Routine DoPlayToEnemy(Keep keep);
};

}  // namespace Zentro::Glimmark::Effects
