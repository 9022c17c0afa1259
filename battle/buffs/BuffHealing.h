#pragma once
// Healing that a buff gives a member outside any trigger: an attack of the member's own with a
// built-in healing record, executed at once through the current director.
namespace Zentro::Glimmark {
class Member;
}

namespace Zentro::Glimmark::Buffs {

// Heals the member by that many hit points; nothing for 0 or less, or without a current director.
void HealMember(Member& member, float healing);

}  // namespace Zentro::Glimmark::Buffs
