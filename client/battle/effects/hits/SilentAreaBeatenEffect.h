#pragma once
// A member of either side struck by the silent area: a ring closing in on it, then a lock that
// springs up and shrinks away; the number as the lock appears (0.5 s), the mask and the enemy
// field's shake on both sides.
#include "client/battle/effects/BeatenEffect.h"

namespace Zentro::Glimmark::Effects {

class SilentAreaBeatenEffect final : public BeatenEffect {
public:
    using BeatenEffect::BeatenEffect;

    static constexpr double CloseSeconds = 0.5;
    static constexpr double LockSeconds = 0.4;
    static constexpr double UnlockSeconds = 0.3;

    void Play() override;

private:
    Platform::Routine Routine(Keep keep);
};

}  // namespace Zentro::Glimmark::Effects
