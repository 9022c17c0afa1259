#pragma once
// What the two team shields share: the record of their companion buff, and putting that companion
// on the caster's teammates and taking it off again.
#include <string>

#include "model/core/Reflection.h"

namespace Zentro::Glimmark {
class BuffInfo;
class Member;
}  // namespace Zentro::Glimmark

namespace Zentro::Glimmark::Buffs {

class TeamShield {
public:
    // A code-made record: GENERIC_ID, that name and icon, MAX_ROUND rounds, no values, no stacking
    // rule and no trigger.
    static Model::Ptr<BuffInfo> CreateHoloInfo(std::string name, std::string icon);
    // Executes at once an attach (or detach) action of the record from the caster on every member
    // of its team but itself, the dead ones included; no landing roll applies.
    static void AttachHolos(Member& caster, const Model::Ptr<BuffInfo>& holo);
    static void DetachHolos(Member& caster, const Model::Ptr<BuffInfo>& holo);
};

}  // namespace Zentro::Glimmark::Buffs
