#pragma once
// Fire rising over the field, then flames thrown onto the enemies' ground; every target is struck
// when the burning ground ends.
#include "client/battle/effects/ActiveEffect.h"

namespace Zentro::Glimmark::Effects {

class ScorchedEarthEffect : public ActiveEffect {
public:
    using ActiveEffect::ActiveEffect;

    static constexpr float GroundY = 175;

    void PlayToAlly() override;
    void PlayToEnemy() override;

private:
    Platform::Routine DoPlayToEnemy(Keep keep);
    // On the layer at scale 1, over the enemies' ground.
    static TweenAnimation* OnGround(const std::string& key);
};

}  // namespace Zentro::Glimmark::Effects
