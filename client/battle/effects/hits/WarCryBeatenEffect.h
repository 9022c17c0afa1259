#pragma once
// A member of either side struck by the war cry: the cry's burst over it, held 0.6 s and shrunk
// away in 0.2 s; the number after it (0.8 s), the battle going on at 1.0 s.
#include "client/battle/effects/BeatenEffect.h"

namespace Zentro::Glimmark::Effects {

class WarCryBeatenEffect final : public BeatenEffect {
public:
    using BeatenEffect::BeatenEffect;

    static constexpr double HoldSeconds = 0.6;
    static constexpr float OutSeconds = 0.2f;

    void Play() override;
};

}  // namespace Zentro::Glimmark::Effects
