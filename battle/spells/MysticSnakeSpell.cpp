/*
 * Takes energy from the target through the hit's damage record, then heals the speller by the same
 * amount once the hit lands.
 */
#include "battle/spells/MysticSnakeSpell.h"

#include "battle/LogHelper.h"
#include "battle/spells/SpellSupport.h"
#include "battle/units/AttackDamage.h"

namespace Zentro::Glimmark::Spells {

void MysticSnakeSpell::OnFixDamage(const Model::Ptr<AttackDamage>& damage) {
    drainedEnergy_ = GetAdditionalValue("ABO_Energy", 0.0f);
    ValueEx& energy = damage->EnergyHealing();
    // A drain is a lowered gain: with ABO_Energy at 20, a gain of 0 becomes -20.
    energy.Gain(energy.Gain() - drainedEnergy_);
}

void MysticSnakeSpell::OnSpellHitTarget(const Model::Ptr<AttackDamage>& damage) {
    (void)damage;
    if (!(drainedEnergy_ > 0.0f)) return;
    SpellSupport::HealSpeller(*Speller(), 0.0f, 0.0f, drainedEnergy_);
    LogHelper::Debug("MysticSnakeSpell: abo {0} energy", drainedEnergy_);
}

}  // namespace Zentro::Glimmark::Spells
