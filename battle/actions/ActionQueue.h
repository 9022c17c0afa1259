#pragma once
// The member actions of one action phase; the PVE and PVP kinds decide the order.
#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

class Member;
class MemberAction;
class Team;

class ActionQueue {
public:
    virtual ~ActionQueue() = default;

    virtual void AddMember(const Model::Ptr<Member>& member) = 0;
    // Null when there is none.
    virtual Model::Ptr<MemberAction> Next() = 0;
    virtual bool HasNext() const = 0;

    // AddMember for each member of the team, in team order.
    void AddTeam(const Team& team);
};

}  // namespace Zentro::Glimmark
