/*
 * Draws on the shield for the physical part only, and returns false when earlier absorption has
 * left nothing of it.
 */
#include "battle/buffs/PietyWardBuff.h"

#include "battle/units/Damage.h"

namespace Zentro::Glimmark::Buffs {

bool PietyWardBuff::Soak(Damage& damage) {
    DamageValue& physics = damage.PhysicsDamage();
    if (physics.NoAbosorbDamage() - physics.Abosorb() <= 0) return false;
    Take(physics);
    return true;
}

}  // namespace Zentro::Glimmark::Buffs
