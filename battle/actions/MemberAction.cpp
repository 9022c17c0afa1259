/*
 * Makes wait actions and turns an action's kind into text for ToString.
 */
#include "battle/actions/MemberAction.h"

namespace Zentro::Glimmark {

std::string_view ActionTypeName(ActionType type) {
    switch (type) {
        case ActionType::Spell: return "Spell";
        case ActionType::Attack: return "Attack";
        case ActionType::AttachBuff: return "AttachBuff";
        case ActionType::DetachBuff: return "DetachBuff";
        case ActionType::TriggerBuff: return "TriggerBuff";
        case ActionType::Wait: return "Wait";
    }
    // Reached by a value outside the enumeration. The empty name tells ToString to print the
    // number instead, so a value of 9 reads "9".
    return "";
}

Model::Ptr<MemberAction> MemberAction::CreateWaitAction(Member* actor) {
    auto action = std::make_shared<MemberAction>();
    // Set explicitly, so the result does not depend on the class's default kind.
    action->Action(ActionType::Wait);
    action->Actor(actor);
    return action;
}

std::string MemberAction::ToString() const {
    std::string_view name = ActionTypeName(action_);
    return name.empty() ? std::to_string(static_cast<int32_t>(action_)) : std::string(name);
}

}  // namespace Zentro::Glimmark
