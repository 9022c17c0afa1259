/*
 * Turns a hit into a second, separate attack: the hit handler builds a spell record in memory,
 * wraps it in an AttackAction by the same speller and runs it at once through SpellSupport.
 */
#include "battle/spells/ChakraEnergySpell.h"

#include "battle/actions/AttackAction.h"
#include "battle/spells/PositionHelper.h"
#include "battle/spells/SpellInfo.h"
#include "battle/spells/SpellSupport.h"

namespace Zentro::Glimmark::Spells {

void ChakraEnergySpell::OnSpellHitTarget(const Model::Ptr<AttackDamage>& damage) {
    (void)damage;
    const float energy = GetAdditionalValue("HL_Energy", 0.0f);
    // The negated comparison also stops a NaN amount. The member found here only proves that
    // someone can receive the gift; it is not handed on.
    if (!(energy > 0.0f) || !PositionHelper::GetMaxEnergyTarget(*Speller(), Side::Ally)) return;
    // The gift's own class picks its target again when the gift is played.
    auto gift = std::make_shared<Glimmark::SpellInfo>();
    gift->Name("HealingChakraEnergy");
    gift->TriggerType(TriggerType::None);
    gift->AttackRange(AttackRange::Custom);
    gift->SpellType(SpellType::Healing);
    gift->DamageType(DamageType::None);
    gift->TargetSide(Side::Ally);
    // The amount read from this spell travels inside the gift's own record.
    gift->AdditionalValues().Set("HL_Energy", StepValue(energy, 0.0f));
    gift->AdditionalValues().Set("X", StepValue(0.0f, 0.0f));
    auto attack = std::make_shared<AttackAction>();
    attack->Actor(Speller());
    attack->SpellInfo(gift);
    SpellSupport::ExecuteNow(attack);
}

}  // namespace Zentro::Glimmark::Spells
