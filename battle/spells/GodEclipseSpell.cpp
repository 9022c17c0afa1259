/*
 * Scales down the magic part of the damage when the target's default spell deals magic damage.
 */
#include "battle/spells/GodEclipseSpell.h"

#include "battle/spells/SpellInfo.h"
#include "battle/units/AttackDamage.h"
#include "battle/units/Member.h"

namespace Zentro::Glimmark::Spells {

void GodEclipseSpell::OnFixDamage(const Model::Ptr<AttackDamage>& damage) {
    const Model::Ptr<Spell>& attack = damage->Target()->DefaultSpell();
    // A target without a default spell or record takes full damage. Otherwise a scale of 1 becomes
    // 0.1 when the parameter is absent.
    if (!attack || !attack->SpellInfo() || attack->SpellInfo()->DamageType() != DamageType::Magic) return;
    DamageValue& magic = damage->MagicDamage();
    magic.Scale(magic.Scale() * GetAdditionalValue("Damage_Magic_Factor", 0.1f));
}

}  // namespace Zentro::Glimmark::Spells
