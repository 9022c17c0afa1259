#pragma once
// The piety ward and its copies on the caster's team mates: the ward's emblem springs up over the
// member on attaching, holds 0.8 s and shrinks away in 0.2 s, completing then (about 1.0 s).
// Trigger and detach as the plain buff.
#include "client/battle/effects/BuffEffect.h"

namespace Zentro::Glimmark::Effects {

class PietyWardBuffEffect : public BuffEffect {
public:
    using BuffEffect::BuffEffect;

    static constexpr double HoldSeconds = 0.8;
    static constexpr float OutSeconds = 0.2f;

    void DoAttachAnimation() override;
};

class PietyWardHoloBuffEffect final : public PietyWardBuffEffect {
public:
    using PietyWardBuffEffect::PietyWardBuffEffect;
};

}  // namespace Zentro::Glimmark::Effects
