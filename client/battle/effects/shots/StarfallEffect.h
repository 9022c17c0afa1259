#pragma once
// A shower of stars over the enemies ("Starfall1", impacts "Starfall2"); every target is struck
// when the shower is over. An enemy's cast is the generic one with "E012".
#include "client/battle/effects/shots/ParticleVolleyEffect.h"

namespace Zentro::Glimmark::Effects {

class StarfallEffect : public ParticleVolleyEffect {
public:
    static constexpr Names Pieces{"Starfall1", "Starfall2", "SD_Starfall1", "E012"};

    explicit StarfallEffect(Model::Ptr<AttackAnimationController> controller)
        : ParticleVolleyEffect(std::move(controller), Pieces) {}
};

}  // namespace Zentro::Glimmark::Effects
