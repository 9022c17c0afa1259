#include "battle/spells/DieoutAxeSpell.h"

#include "battle/LogHelper.h"
#include "battle/actions/AttackAction.h"
#include "battle/spells/PositionHelper.h"
#include "battle/spells/SpellSupport.h"
#include "battle/spells/Targets.h"
#include "battle/units/AttackDamage.h"
#include "battle/units/Member.h"

namespace Zentro::Glimmark::Spells {

DieoutAxeSpell::DieoutAxeSpell(Model::Ptr<Glimmark::SpellInfo> spell, Member* speller)
    : Spell(std::move(spell), speller), totalHits_(GetAdditionalValue(AttackAction::HitTotalField, 4.0f)) {}

Model::Ptr<Targets> DieoutAxeSpell::GetPreferredTargets() {
    auto targets = std::make_shared<Targets>();
    if (Member* weakest = PositionHelper::GetWeakestTarget(*Speller(), Side::Enemy)) targets->AddTarget(weakest);
    return targets;
}

void DieoutAxeSpell::OnFixDamage(const Model::Ptr<AttackDamage>& damage) {
    const float ratio = damage->Target()->HP().Ratio();
    const bool arena = SpellSupport::IsArenaBattle();
    const float threshold = arena ? GetAdditionalValue("HP_Percent_PVP", 0.1f) : GetAdditionalValue("HP_Percent", 0.3f);
    DamageValue& physics = damage->PhysicsDamage();
    if (ratio <= threshold) {
        // The kill scale is the level-3 value at every level of the spell.
        physics.Scale(physics.Scale() * GetAdditionalValue("Damage_Scale", 3, 0.0f));
        LogHelper::Debug("DieoutAxeSpell: target hp factor: {0}. Kill!!", ratio);
    }
    // A total of 0 or less (or not a number) would make the damage infinite or NaN.
    physics.Scale(physics.Scale() / (totalHits_ > 0.0f ? totalHits_ : 1.0f));
}

}  // namespace Zentro::Glimmark::Spells
