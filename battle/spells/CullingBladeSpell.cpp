/*
 * Works in two hooks: OnFixDamage rewrites the physical part for a target under the threshold, and
 * OnSpellHitTarget checks the hit points left and refunds energy through the shared static helper.
 */
#include "battle/spells/CullingBladeSpell.h"

#include "battle/LogHelper.h"
#include "battle/spells/SpellInfo.h"
#include "battle/spells/SpellSupport.h"
#include "battle/units/AttackDamage.h"
#include "battle/units/Member.h"

namespace Zentro::Glimmark::Spells {

void CullingBladeSpell::RefundEnergyOnKill(const Spell& spell, const AttackDamage& damage) {
    const Member* target = damage.Target();
    // Anything below 1 hit point counts as a kill, so a target left with 0.4 still triggers the
    // refund.
    if (!target || !(target->HP().HPValue() < 1.0f)) return;
    if (!spell.SpellInfo()->AdditionalValues().ContainsKey("HL_Energy")) return;
    SpellSupport::HealSpeller(*spell.Speller(), 0.0f, 0.0f, spell.GetAdditionalValue("HL_Energy", 0.0f));
}

void CullingBladeSpell::OnFixDamage(const Model::Ptr<AttackDamage>& damage) {
    const Member* target = damage->Target();
    const float ratio = target->HP().Ratio();
    const float threshold = SpellSupport::IsArenaBattle() ? PVPThreshold : PVEThreshold;
    // The bound is strict. A target with 250 of 1000 hit points (0.25) takes a physical attack of
    // 250 in PVE, but its damage stays unchanged in the arena.
    if (!(ratio < threshold)) return;
    // No defence, scale 1 and no critical: the physical part takes exactly what is left.
    DamageValue& physics = damage->PhysicsDamage();
    physics.Clear();
    physics.Attack(target->HP().HPValue());
    LogHelper::Debug("CullingBladeSpell: Target.HP: {0}. Damage: {1}", ratio, physics.NoAbosorbDamage());
}

void CullingBladeSpell::OnSpellHitTarget(const Model::Ptr<AttackDamage>& damage) { RefundEnergyOnKill(*this, *damage); }

}  // namespace Zentro::Glimmark::Spells
