/*
 * Each hit asks two virtual methods for the amounts and heals the speller with both in one call. A
 * subclass can replace one amount and keep the other gem-scaled, as BloodSacrificeSpell does for
 * hit points.
 */
#include "battle/spells/DEFSpell.h"

#include "battle/Config.h"
#include "battle/IDestroyScore.h"
#include "battle/LogHelper.h"
#include "battle/spells/SpellInfo.h"
#include "battle/spells/SpellSupport.h"
#include "battle/units/Member.h"
#include "battle/units/MonsterInfo.h"

namespace Zentro::Glimmark::Spells {

float DEFSpell::GemScaled(std::string_view property) const {
    const Model::Ptr<IDestroyScore> score = SpellerScore();
    if (!score) return 0.0f;
    const int32_t color = static_cast<int32_t>(Speller()->Monster()->Element());
    // Chains count only in the speller's own element, while the combo counts whole. With factors
    // of 0.1 and 0.05, 2 chains and a combo of 4 give 1.4, so a parameter of 50 heals 70.
    const float bonus = 1.0f + static_cast<float>(score->GetChainCount(color)) * Config::ChainAttackFactor() +
                        static_cast<float>(score->Combo()) * Config::ComboAttackFactor();
    return GetAdditionalValue(property, 0.0f) * bonus;
}

float DEFSpell::GetHPHealing(const Model::Ptr<AttackDamage>& damage) {
    (void)damage;
    return GemScaled("HL_HP");
}

float DEFSpell::GetDEFHealing(const Model::Ptr<AttackDamage>& damage) {
    (void)damage;
    return GemScaled("HL_DEF");
}

void DEFSpell::OnSpellHitTarget(const Model::Ptr<AttackDamage>& damage) {
    const float hp = GetHPHealing(damage);
    const float def = GetDEFHealing(damage);
    // One positive amount is enough to go on; the other is then passed as it is.
    if (hp <= 0.0f && def <= 0.0f) return;
    SpellSupport::HealSpeller(*Speller(), hp, def, 0.0f);
    LogHelper::Debug("{0}: Heal HP: {1} DEF:{2}", SpellInfo()->Name(), hp, def);
}

}  // namespace Zentro::Glimmark::Spells
