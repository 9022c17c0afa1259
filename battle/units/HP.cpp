/*
 * Clamps what TakeDamage stores between 0 and the maximum; healing 80 of 100 by 50 stores 100 and
 * returns 30.
 */
#include "battle/units/HP.h"

namespace Zentro::Glimmark {

float HP::Ratio() const {
    const float max = MaxHP();
    return max > 0.0f ? hpValue_ / max : 0.0f;
}

float HP::TakeDamage(float damage) {
    float left = hpValue_ - damage;
    if (left < 0.0f) left = 0.0f;
    const float max = MaxHP();
    if (left > max) {
        HPValue(max);
        return left - max;
    }
    HPValue(left);
    return 0.0f;
}

}  // namespace Zentro::Glimmark
