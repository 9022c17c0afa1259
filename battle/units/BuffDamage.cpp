/*
 * Answers from the trigger action while it is alive and from the two member pointers saved with it
 * once the weak link has expired.
 */
#include "battle/units/BuffDamage.h"

#include "battle/actions/TriggerBuffAction.h"

namespace Zentro::Glimmark {

// Passing null empties the link and the saved pointers together, so both getters then return null.
void BuffDamage::Action(const Model::Ptr<TriggerBuffAction>& v) {
    action_ = v;
    attacker_ = v ? v->Actor() : nullptr;
    target_ = v ? v->Target() : nullptr;
}

Member* BuffDamage::Attacker() const {
    if (const Model::Ptr<TriggerBuffAction> action = action_.lock()) return action->Actor();
    return attacker_;
}

Member* BuffDamage::Target() const {
    if (const Model::Ptr<TriggerBuffAction> action = action_.lock()) return action->Target();
    return target_;
}

}  // namespace Zentro::Glimmark
