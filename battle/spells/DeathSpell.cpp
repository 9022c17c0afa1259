/*
 * Picks one enemy by its share of life, then replaces the magic part of the damage with an amount
 * computed from that target's maximum and missing hit points.
 */
#include "battle/spells/DeathSpell.h"

#include <algorithm>

#include "battle/spells/PositionHelper.h"
#include "battle/spells/SpellSupport.h"
#include "battle/spells/Targets.h"
#include "battle/units/AttackDamage.h"
#include "battle/units/Member.h"

namespace Zentro::Glimmark::Spells {

Model::Ptr<Targets> DeathSpell::GetPreferredTargets() {
    auto targets = std::make_shared<Targets>();
    // The living enemies themselves, not the taunt-aware picks.
    const std::vector<Member*> living = PositionHelper::GetAllEnimies(*Speller(), Side::Enemy);
    // On a tie the first in the list wins. With nobody living the result is end(), and the target
    // list stays empty.
    const auto lowest = std::min_element(living.begin(), living.end(), [](const Member* a, const Member* b) {
        return a->HP().Ratio() < b->HP().Ratio();
    });
    if (lowest != living.end()) targets->AddTarget(*lowest);
    return targets;
}

void DeathSpell::OnFixDamage(const Model::Ptr<AttackDamage>& damage) {
    const Member* target = damage->Target();
    const float percent = GetAdditionalValue(SpellSupport::IsArenaBattle() ? "DMG_Percent_PVP" : "DMG_Percent", 0.0f);
    const float low = GetAdditionalValue("DMG_Magic_Min", 0.0f);
    const float high = GetAdditionalValue("DMG_Magic_Max", 0.0f);
    // With 1000 maximum hit points, a percent of 0.5 and a ratio of 0.4, this gives 1000 x 0.5 x
    // 0.6 = 300.
    float dealt = target->HP().MaxHP() * percent * (1.0f - target->HP().Ratio());
    dealt = std::max(dealt, low);
    // The upper bound is applied last, so it wins over a larger minimum; a record without
    // "DMG_Magic_Max" allows no damage above 0.
    dealt = std::min(dealt, high);
    DamageValue& magic = damage->MagicDamage();
    magic.Clear();
    magic.Attack(dealt);
}

}  // namespace Zentro::Glimmark::Spells
