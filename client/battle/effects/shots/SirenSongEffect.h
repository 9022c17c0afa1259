#pragma once
// A volley of notes over the enemies ("SirenSong1", impacts "SirenSong2"); every target is struck
// when the volley is over. An enemy's cast is the generic one with "E001".
#include "client/battle/effects/shots/ParticleVolleyEffect.h"

namespace Zentro::Glimmark::Effects {

class SirenSongEffect : public ParticleVolleyEffect {
public:
    static constexpr Names Pieces{"SirenSong1", "SirenSong2", "SD_SirenSong1", "E001"};

    explicit SirenSongEffect(Model::Ptr<AttackAnimationController> controller)
        : ParticleVolleyEffect(std::move(controller), Pieces) {}
};

}  // namespace Zentro::Glimmark::Effects
