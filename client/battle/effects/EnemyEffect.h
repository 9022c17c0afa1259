#pragma once
// An enemy's attack on the heroes: its template over the layer with the damage glow and a field
// shake; every hero in the list is struck when the animation ends.
#include "client/battle/effects/AttackEffect.h"

namespace Zentro::Glimmark::Effects {

class EnemyEffect : public AttackEffect {
public:
    using AttackEffect::AttackEffect;

    static constexpr const char* PhysicsTemplate = "EnemyEffect";
    static constexpr const char* MagicTemplate = "EnemyEffect1";

    void Play() override;

private:
    Platform::Routine Run(Keep keep);
};

}  // namespace Zentro::Glimmark::Effects
