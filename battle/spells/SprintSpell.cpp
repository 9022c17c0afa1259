/*
 * Sets the base of the hit's real damage to the speller's hit points times DMG_HP_Scale, whose
 * default of 0 yields a base of 0.
 */
#include "battle/spells/SprintSpell.h"

#include "battle/units/AttackDamage.h"
#include "battle/units/Member.h"

namespace Zentro::Glimmark::Spells {

void SprintSpell::OnFixDamage(const Model::Ptr<AttackDamage>& damage) {
    ValueEx& real = damage->RealDamage();
    real.Clear();
    real.BaseValue(GetAdditionalValue("DMG_HP_Scale", 0.0f) * Speller()->HP().HPValue());
}

}  // namespace Zentro::Glimmark::Spells
