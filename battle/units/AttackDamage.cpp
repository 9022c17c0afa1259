/*
 * Looks up the attacker and the rolls in the attack on each call instead of storing them, so a
 * roll changed on the target's entry shows here at once.
 */
#include "battle/units/AttackDamage.h"

#include "battle/actions/AttackAction.h"
#include "battle/spells/Targets.h"

namespace Zentro::Glimmark {

namespace {
// Null without an attack, a target list or an entry for the member; both roll queries turn that
// null into false.
Model::Ptr<Target> EntryOf(const Model::Ptr<AttackAction>& attack, const Member* target) {
    if (!attack) return nullptr;
    const Model::Ptr<Targets>& targets = attack->Targets();
    return targets ? targets->GetTarget(target) : nullptr;
}
}  // namespace

Member* AttackDamage::Attacker() const { return attack_ ? attack_->Actor() : nullptr; }

bool AttackDamage::IsMiss() const {
    const Model::Ptr<Glimmark::Target> entry = EntryOf(attack_, target_);
    return entry && !entry->IsHit();
}

bool AttackDamage::IsCritical() const {
    const Model::Ptr<Glimmark::Target> entry = EntryOf(attack_, target_);
    return entry && entry->IsCritical();
}

}  // namespace Zentro::Glimmark
