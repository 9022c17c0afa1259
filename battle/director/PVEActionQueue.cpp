/*
 * Hands out default actions one member at a time, asking each only when its turn comes, so a
 * member killed earlier in the phase is passed over.
 */
#include "battle/director/PVEActionQueue.h"

#include "battle/actions/MemberAction.h"
#include "battle/units/Member.h"

namespace Zentro::Glimmark {

void PVEActionQueue::AddMember(const Model::Ptr<Member>& member) {
    if (member) members_.push_back(member);
}

Model::Ptr<MemberAction> PVEActionQueue::Next() {
    while (static_cast<size_t>(index_ + 1) < members_.size()) {
        ++index_;
        const Model::Ptr<Member>& member = members_[static_cast<size_t>(index_)];
        if (member->IsDead()) continue;
        if (Model::Ptr<MemberAction> action = member->TakeDefaultAction()) return action;
    }
    // Parks the index past the end, so further calls keep returning null and HasNext stays false.
    index_ = static_cast<int32_t>(members_.size());
    return nullptr;
}

// Looks only at who is alive; Next can still return null if no remaining member yields an action.
bool PVEActionQueue::HasNext() const {
    for (size_t i = static_cast<size_t>(index_ + 1); i < members_.size(); ++i)
        if (!members_[i]->IsDead()) return true;
    return false;
}

}  // namespace Zentro::Glimmark
