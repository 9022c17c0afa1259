/*
 * Heals the speller by a share of the magic damage in its own hit, as the hit event reaches it
 * through Spell.
 */
#include "battle/spells/LifePulseSpell.h"

#include "battle/LogHelper.h"
#include "battle/spells/SpellSupport.h"
#include "battle/units/AttackDamage.h"

namespace Zentro::Glimmark::Spells {

void LifePulseSpell::OnSpellHitTarget(const Model::Ptr<AttackDamage>& damage) {
    if (!SpellerScore()) return;
    const float share = GetAdditionalValue("HL_Transform", 0.0f);
    const float magic = damage->MagicDamage().Damage();
    const float healing = share * magic;
    // Negated so that a NaN product stops here too, along with zero and less.
    if (!(healing > 0.0f)) return;
    SpellSupport::HealSpeller(*Speller(), healing, 0.0f, 0.0f);
    LogHelper::Debug("LifePulseSpell: abosorb {0} x {1}% = {2} hp", magic, share * 100.0f, healing);
}

}  // namespace Zentro::Glimmark::Spells
