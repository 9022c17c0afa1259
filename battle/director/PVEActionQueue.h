#pragma once
// The action phase of a level battle: every member once, in the order added (the player's heroes
// first, then the enemies), skipping the dead.
#include <cstdint>
#include <vector>

#include "battle/actions/ActionQueue.h"
#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

class PVEActionQueue : public ActionQueue {
public:
    void AddMember(const Model::Ptr<Member>& member) override;
    // The next living member's default action; null past the last member.
    Model::Ptr<MemberAction> Next() override;
    // Some member after the one that acted last is alive.
    bool HasNext() const override;

    const std::vector<Model::Ptr<Member>>& Members() const { return members_; }
    // The member that acted last; -1 before the first.
    int32_t Index() const { return index_; }

private:
    std::vector<Model::Ptr<Member>> members_;
    int32_t index_ = -1;
};

}  // namespace Zentro::Glimmark
