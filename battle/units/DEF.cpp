#include "battle/units/DEF.h"

#include <algorithm>

namespace Zentro::Glimmark {

float DEF::AbosorbDamage(float damage, float factor) {
    // A negative amount would be healing, which soaking never is.
    const float soaked = std::max(0.0f, std::min(defValue_, damage * factor));
    DEFValue(defValue_ - soaked);
    return soaked;
}

void DEF::Heal(float healing) { DEFValue(std::min(defValue_ + healing, MaxDEF() * OVERFLOW)); }

}  // namespace Zentro::Glimmark
