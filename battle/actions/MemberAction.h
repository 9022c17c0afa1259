#pragma once
// One thing a member does. Actions name members by plain pointer and never own them (members own
// their buffs and the buffs their attach actions); the teams keep members for the whole battle.
#include <string>

#include "battle/actions/ActionType.h"
#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

class Member;

class MemberAction {
public:
    MemberAction() = default;
    virtual ~MemberAction() = default;

    static Model::Ptr<MemberAction> CreateWaitAction(Member* actor);

    Member* Actor() const { return actor_; }
    void Actor(Member* v) { actor_ = v; }
    ActionType Action() const { return action_; }
    void Action(ActionType v) { action_ = v; }
    const Model::Ptr<MemberAction>& PrevAction() const { return prevAction_; }
    void PrevAction(Model::Ptr<MemberAction> v) { prevAction_ = std::move(v); }

    // The kind's name, such as "Attack".
    virtual std::string ToString() const;

protected:
    explicit MemberAction(ActionType action) : action_(action) {}

private:
    Member* actor_ = nullptr;
    ActionType action_ = ActionType::Wait;
    Model::Ptr<MemberAction> prevAction_;
};

}  // namespace Zentro::Glimmark
