/*
 * Floors each part at 0 before adding, so a part absorbed beyond its size can't cancel another
 * part's damage.
 */
#include "battle/units/Damage.h"

#include <algorithm>

namespace Zentro::Glimmark {

float Damage::TotalDamage() const {
    return std::max(0.0f, physicsDamage_.Damage()) + std::max(0.0f, magicDamage_.Damage()) +
           std::max(0.0f, realDamage_.Value()) - std::max(0.0f, hpHealing_.Value());
}

}  // namespace Zentro::Glimmark
