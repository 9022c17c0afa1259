/*
 * Helpers that spells call in the middle of a battle, all but the splash scaling going through the
 * current director. Healing is built as an ordinary attack action and executed like any other.
 */
#include "battle/spells/SpellSupport.h"

#include "battle/LogHelper.h"
#include "battle/actions/AttackAction.h"
#include "battle/director/Director.h"
#include "battle/spells/SpellInfo.h"
#include "battle/spells/Targets.h"
#include "battle/units/AttackDamage.h"
#include "battle/units/Member.h"

namespace Zentro::Glimmark {

bool SpellSupport::IsArenaBattle() {
    const Model::Ptr<Director> director = Director::Current();
    return director && director->BattleType() == BattleType::PVP;
}

void SpellSupport::HealSpeller(Member& speller, float hp, float def, float energy) {
    auto attack = std::make_shared<AttackAction>();
    attack->Actor(&speller);
    // No targets are set here: the record's range is Self, from which the attack finds its actor
    // as the one target.
    attack->SpellInfo(SpellInfo::CreateHealingSpell(hp, def, energy));
    ExecuteNow(attack);
}

void SpellSupport::ExecuteNow(const Model::Ptr<MemberAction>& action) {
    if (const Model::Ptr<Director> director = Director::Current())
        director->Execute(action);
    else
        LogHelper::Error("No battle to execute {0} in.", action->ToString());
}

bool SpellSupport::ScaleSplashDamage(const Model::Ptr<AttackDamage>& damage, float share) {
    const Model::Ptr<Targets>& targets = damage->Attack() ? damage->Attack()->Targets() : nullptr;
    const Model::Ptr<Target> entry = targets ? targets->GetTarget(damage->Target()) : nullptr;
    if (!entry || entry->Priority() >= 0) return false;
    // The share multiplies the scale already there, so 1.26 with a share of 0.5 becomes 0.63, and
    // a second call would reduce it again.
    damage->MagicDamage().Scale(damage->MagicDamage().Scale() * share);
    damage->PhysicsDamage().Scale(damage->PhysicsDamage().Scale() * share);
    return true;
}

}  // namespace Zentro::Glimmark
