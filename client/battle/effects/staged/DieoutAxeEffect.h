#pragma once
// An axe on the first target whose hits are paced over its swing (TotalHit of them on the first
// target, the last when the axe ends, with one on every other target); an enemy's cast flashes
// once per hit instead.
#include "client/battle/effects/ActiveEffect.h"

namespace Zentro::Glimmark::Effects {

class DieoutAxeEffect : public ActiveEffect {
public:
    using ActiveEffect::ActiveEffect;

    // The swing the paced hits share: d = PacedSeconds / TotalHit.
    static constexpr double PacedSeconds = 1.6875;

    void PlayToAlly() override;
    void PlayToEnemy() override;

private:
    Platform::Routine DoPlayToEnemy(Keep keep);
};

}  // namespace Zentro::Glimmark::Effects
