#pragma once
// A hero's default attack striking an enemy (and the fall-back of damage spells striking one):
// the attacker's element hit "Hit{element}Effect" over the enemy, with the number.
#include <string>

#include "client/battle/effects/BeatenEffect.h"

namespace Zentro::Glimmark::Effects {

class EnemyDefaultBeatenEffect : public BeatenEffect {
public:
    using BeatenEffect::BeatenEffect;

    // "Hit1Effect" .. "Hit5Effect".
    static std::string TemplateName(int32_t element);

    void PlayEnemyBeaten() override;
    virtual void BeforePlay() {}
    virtual void AfterPlay() {}

private:
    Platform::Routine Run(Keep keep);
};

}  // namespace Zentro::Glimmark::Effects
