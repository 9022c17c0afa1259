#pragma once
// Two light rings growing from the caster and fading; the hits come as the second ring fades.
#include "client/battle/effects/ActiveEffect.h"

namespace Platform {
class Node;
}

namespace Zentro::Glimmark::Effects {

class FlashburstEffect : public ActiveEffect {
public:
    using ActiveEffect::ActiveEffect;

    static constexpr double FirstRingSeconds = 0.5;
    static constexpr float FirstRingSize = 1880;
    static constexpr double SecondRingAfter = 0.2;
    static constexpr double SecondRingSeconds = 0.3;
    static constexpr float SecondRingSize = 1000;
    static constexpr double FadeDelay = 0.2;
    static constexpr double FadeSeconds = 0.1;
    static constexpr double HitAfter = 0.15;

    void PlayToAlly() override;
    void PlayToEnemy() override;

private:
    Platform::Routine DoPlayToEnemy(Keep keep);
    // A ring from the caster growing to `size`; null without the caster or the template.
    static Platform::Node* Ring(const std::string& key, BattleUnit* caster, float size, double seconds);
};

}  // namespace Zentro::Glimmark::Effects
