#pragma once
// The chain of frost: one frost wave from the caster per bounce of the chain, striking that
// bounce's targets; an enemy's cast flashes "E001" once per bounce instead.
#include <vector>

#include "client/battle/effects/ActiveEffect.h"

namespace Zentro::Glimmark {
class Target;
}

namespace Zentro::Glimmark::Effects {

class ChainFrostEffect : public ActiveEffect {
public:
    using ActiveEffect::ActiveEffect;

    static constexpr double RingSeconds = 0.3;
    static constexpr double RingFadeDelay = 0.2;
    static constexpr double RingFadeSeconds = 0.1;
    static constexpr double DustSeconds = 0.15;
    static constexpr double BeforeHits = 0.2;
    static constexpr double AfterHits = 0.2;
    static constexpr double BeforeCompletion = 0.1;

    // Groups the targets by bounce before it dispatches by side.
    void Play() override;
    void PlayToEnemy() override;
    void PlayToAlly() override;

protected:
    // The targets by Target::Priority ascending (the bounces of the chain), list order inside a
    // group; a member the chain reaches twice stands in two groups.
    std::vector<std::vector<Model::Ptr<Target>>> targetGroups;

private:
    Platform::Routine HeroRoutine(Keep keep);
    void RaiseHits(const std::vector<Model::Ptr<Target>>& group);
    void FrostWave();
};

}  // namespace Zentro::Glimmark::Effects
