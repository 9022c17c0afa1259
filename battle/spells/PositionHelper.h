#pragma once
// How spells choose whom they hit or help: among the living members of one team, relative to the
// acting member (Ally: its own team; any other side: the opposing team), with a taunter first
// where the rule says so. Reads the current director's teams.
#include <cstdint>
#include <vector>

#include "battle/spells/SpellEnums.h"
#include "battle/units/Side.h"

namespace Zentro::Glimmark {

class Member;
class Team;

class PositionHelper {
public:
    PositionHelper() = delete;

    // Null while no director is current.
    static Team* GetTargetTeam(const Member& character, Side targetSide);
    // The taunter for a pick of the opposing side while it lives, else a random living member.
    static Member* GetRandomEnimy(const Member& character, Side targetSide);
    // min(count, living) distinct random living members in draw order; for the opposing side a
    // living taunter not drawn takes the first place.
    static std::vector<Member*> GetEnimies(const Member& character, Side targetSide, int32_t count);
    static std::vector<Member*> GetAllEnimies(const Member& character, Side targetSide);
    // Lowest hit points, the earliest in team order on a tie.
    static Member* GetWeakestTarget(const Member& character, Side targetSide);
    // Highest hit points, the latest in team order on a tie.
    static Member* GetStrongestTarget(const Member& character, Side targetSide);
    // The member nearest to a full energy bar that is not yet full; members without a unique spell
    // rank last.
    static Member* GetMaxEnergyTarget(const Member& character, Side targetSide);
    static std::vector<Member*> GetEnimies(Member& character, Side targetSide, AttackRange range);
};

}  // namespace Zentro::Glimmark
