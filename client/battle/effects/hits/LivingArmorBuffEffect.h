#pragma once
// The living armour on attaching and on each trigger: its emblem grows over the member, holds and
// fades, completing about 0.6 s after the start; a trigger shows its numbers at once. Detach as
// the plain buff.
#include "client/battle/effects/BuffEffect.h"

namespace Zentro::Glimmark::Effects {

class LivingArmorBuffEffect final : public BuffEffect {
public:
    using BuffEffect::BuffEffect;

    static constexpr double GrowSeconds = 0.2;
    static constexpr double HoldSeconds = 0.4;
    static constexpr double FadeSeconds = 0.2;

    void DoAttachAnimation() override;
    void DoTriggerAnimation() override;

private:
    Platform::Routine Routine(Keep keep);
};

}  // namespace Zentro::Glimmark::Effects
