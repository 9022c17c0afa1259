/*
 * Works out one part's damage before shields; defence equal to the attack factor lets half of
 * scale x attack through.
 */
#include "battle/units/DamageValue.h"

#include <algorithm>

#include "battle/Config.h"

namespace Zentro::Glimmark {

float DamageValue::NoAbosorbDamage() const {
    if (attack_ <= 0.0f) return 0.0f;
    const float d = std::max(defense_, 0.0f);
    return scale_ * attack_ * (1.0f - d / (d + Config::AttackFactor()));
}

void DamageValue::Clear() {
    attack_ = 0.0f;
    defense_ = 0.0f;
    abosorb_ = 0.0f;
    // The neutral scale is 1; with 0 a cleared value would deal nothing when reused.
    scale_ = 1.0f;
}

}  // namespace Zentro::Glimmark
