#pragma once
// The light echo and its copies on the caster's team mates: a glow at the member on attaching,
// completing after 1 s without waiting for the glow. Trigger and detach as the plain buff.
#include "client/battle/effects/BuffEffect.h"

namespace Zentro::Glimmark::Effects {

class LightEchoBuffEffect : public BuffEffect {
public:
    using BuffEffect::BuffEffect;

    static constexpr double AttachSeconds = 1;

    void DoAttachAnimation() override;
};

class LightEchoHoloBuffEffect final : public LightEchoBuffEffect {
public:
    using LightEchoBuffEffect::LightEchoBuffEffect;
};

}  // namespace Zentro::Glimmark::Effects
