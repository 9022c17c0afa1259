/*
 * Adds a whole team through the virtual AddMember, which leaves ordering to the queue kind.
 */
#include "battle/actions/ActionQueue.h"

#include "battle/units/Team.h"

namespace Zentro::Glimmark {

void ActionQueue::AddTeam(const Team& team) {
    for (const auto& member : team.Members()) AddMember(member);
}

}  // namespace Zentro::Glimmark
