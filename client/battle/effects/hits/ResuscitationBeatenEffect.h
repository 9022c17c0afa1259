#pragma once
// A member struck by the resuscitation: a glow on a hero's border (a little above its middle) or
// on an enemy itself, and the number when the glow's animation ends. No mask, no shake.
#include "client/battle/effects/BeatenEffect.h"
#include "platform/engine/Ref.h"

namespace Zentro::Glimmark::Effects {

class ResuscitationBeatenEffect final : public BeatenEffect {
public:
    using BeatenEffect::BeatenEffect;

    // World units above the hero's border image.
    static constexpr float HeroRise = 0.13f;

    void PlayAllyBeaten() override;
    void PlayEnemyBeaten() override;

private:
    Platform::Routine Routine(Keep keep, Platform::Ref<TweenAnimation> glow);
};

}  // namespace Zentro::Glimmark::Effects
