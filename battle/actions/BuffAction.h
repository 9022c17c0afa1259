#pragma once
// An action on one member's buff: attaching, removing or triggering it.
#include "battle/actions/MemberAction.h"

namespace Zentro::Glimmark {

class BuffInfo;

class BuffAction : public MemberAction {
public:
    BuffAction() : MemberAction(ActionType::AttachBuff) {}

    const Model::Ptr<BuffInfo>& Buff() const { return buff_; }
    void Buff(Model::Ptr<BuffInfo> v) { buff_ = std::move(v); }
    // The member the buff is attached to, removed from or triggered on.
    Member* Target() const { return target_; }
    void Target(Member* v) { target_ = v; }

protected:
    explicit BuffAction(ActionType action) : MemberAction(action) {}

private:
    Model::Ptr<BuffInfo> buff_;
    Member* target_ = nullptr;
};

}  // namespace Zentro::Glimmark
