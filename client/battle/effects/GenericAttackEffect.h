#pragma once
// The fall-back of every other attack: no picture; every hit and then the completion at the
// main-thread dispatcher's next turn after Play.
#include "client/battle/effects/AttackEffect.h"

namespace Zentro::Glimmark::Effects {

class GenericAttackEffect : public AttackEffect {
public:
    using AttackEffect::AttackEffect;

    void Play() override;
};

}  // namespace Zentro::Glimmark::Effects
