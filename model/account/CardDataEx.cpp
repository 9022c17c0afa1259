/*
 * Sets the neutral multipliers: hits at 1, critical damage at double.
 */
#include "model/account/CardDataEx.h"

namespace Zentro::Glimmark::Model {

CardDataEx::CardDataEx() {
    physicsHit(1.0f);
    magicHit(1.0f);
    physicsCriticalDamage(2.0f);
    magicCriticalDamage(2.0f);
}

}  // namespace Zentro::Glimmark::Model
