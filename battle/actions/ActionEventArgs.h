/*
 * Shares ownership of the finished action, so it stays valid for as long as a listener keeps these
 * arguments.
 */
#pragma once
#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

// Declared only, as a shared pointer needs no complete type here.
class MemberAction;

// A member's action is over (Member::ActionEnd).
class ActionEventArgs {
public:
    explicit ActionEventArgs(Model::Ptr<MemberAction> action) : action_(std::move(action)) {}

    const Model::Ptr<MemberAction>& Action() const { return action_; }
    void Action(Model::Ptr<MemberAction> v) { action_ = std::move(v); }

private:
    Model::Ptr<MemberAction> action_;
};

}  // namespace Zentro::Glimmark
