#include "battle/buffs/LightEchoBuff.h"

#include "battle/LogHelper.h"
#include "battle/units/Damage.h"

namespace Zentro::Glimmark::Buffs {

bool LightEchoBuff::Soak(Damage& damage) {
    if (damage.TotalDamage() <= 0) return false;
    // Physical first, in its own statement: the two operands of a sum are not ordered.
    const float physical = Take(damage.PhysicsDamage());
    const float taken = physical + Take(damage.MagicDamage());
    damage.HPHealing().Gain(damage.HPHealing().Gain() + taken);
    LogHelper::Debug("Total abosorb: {0}, left: {1}", taken, Abosorb());
    return true;
}

}  // namespace Zentro::Glimmark::Buffs
