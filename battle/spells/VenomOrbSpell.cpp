/*
 * Raises a hit's magic attack by a bonus that runs linearly from ATK_Magic_Min to ATK_Magic_Max as
 * the target's hit point ratio falls from 1 to 0.
 */
#include "battle/spells/VenomOrbSpell.h"

#include "battle/buffs/Buff.h"
#include "battle/buffs/BuffInfo.h"
#include "battle/units/AttackDamage.h"
#include "battle/units/Member.h"

namespace Zentro::Glimmark::Spells {

void VenomOrbSpell::OnFixDamage(const Model::Ptr<AttackDamage>& damage) {
    const Model::Ptr<Buff> arrow = Speller()->GetBuff("PoisonousArrow");
    if (!arrow || !arrow->BuffInfo()) return;
    const float low = arrow->BuffInfo()->GetAddtionalValue("ATK_Magic_Min", 0.0f);
    const float high = arrow->BuffInfo()->GetAddtionalValue("ATK_Magic_Max", 0.0f);
    // With 100 and 300 as bounds and a ratio of 0.25, the bonus is 100 + 200 x 0.75 = 250.
    DamageValue& magic = damage->MagicDamage();
    // The bonus is summed on its own before it joins the attack.
    magic.Attack(magic.Attack() + (low + (high - low) * (1.0f - damage->Target()->HP().Ratio())));
}

}  // namespace Zentro::Glimmark::Spells
