#include "battle/buffs/LightEchoBuff.h"

#include "battle/LogHelper.h"
#include "battle/units/Damage.h"

namespace Zentro::Glimmark::Buffs {

bool LightEchoBuff::Soak(Damage& damage) {
    if (damage.TotalDamage() <= 0) return false;
    const float taken = Take(damage.PhysicsDamage()) + Take(damage.MagicDamage());
    damage.HPHealing().Gain(damage.HPHealing().Gain() + taken);
    LogHelper::Debug("Total abosorb: {0}, left: {1}", taken, Abosorb());
    return true;
}

}  // namespace Zentro::Glimmark::Buffs
