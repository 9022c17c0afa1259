#pragma once
// An enemy struck by the blood sacrifice: a drop over it, then the circles, the eye and the light
// at its place; the number about 0.7 s after the drop ends, while the eye still fades.
#include "client/battle/effects/BeatenEffect.h"

namespace Zentro::Glimmark::Effects {

class BloodSacrificeBeatenEffect final : public BeatenEffect {
public:
    using BeatenEffect::BeatenEffect;

    static constexpr float DropRise = 73;

    void PlayEnemyBeaten() override;

private:
    Platform::Routine Routine(Keep keep);
};

}  // namespace Zentro::Glimmark::Effects
