/*
 * Turns a plain amount into an attack by the member with a healing spell and hands it to the
 * current director.
 */
#include "battle/buffs/BuffHealing.h"

#include "battle/actions/AttackAction.h"
#include "battle/director/Director.h"
#include "battle/spells/SpellInfo.h"

namespace Zentro::Glimmark::Buffs {

void HealMember(Member& member, float healing) {
    // Written as a negated comparison so that NaN, for which every ordered comparison is false, is
    // turned away too.
    if (!(healing > 0.0f)) return;
    auto director = Director::Current();
    if (!director) return;
    auto heal = std::make_shared<AttackAction>();
    heal->Actor(&member);
    heal->SpellInfo(SpellInfo::CreateHealingSpell(healing, 0.0f, 0.0f));
    director->Execute(heal);
}

}  // namespace Zentro::Glimmark::Buffs
