#include "battle/spells/BloodSacrificeSpell.h"

#include "battle/LogHelper.h"
#include "battle/units/AttackDamage.h"

namespace Zentro::Glimmark::Spells {

float BloodSacrificeSpell::GetHPHealing(const Model::Ptr<AttackDamage>& damage) {
    // The share is the level-1 value at every level of the spell.
    const float healing = GetAdditionalValue("HL_Transform", 1, 0.0f) * (damage ? damage->TotalDamage() : 0.0f);
    LogHelper::Debug("BloodSacrificeSpell: transform healing:{0}", healing);
    return healing;
}

}  // namespace Zentro::Glimmark::Spells
