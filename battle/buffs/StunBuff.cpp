/*
 * Pairs one Stun call on the target at attach with one ClearStun call at detach.
 */
#include "battle/buffs/StunBuff.h"

#include "battle/units/Member.h"

namespace Zentro::Glimmark::Buffs {

void StunBuff::OnAttach() {
    holder_ = Target();
    if (holder_) holder_->Stun();
}

void StunBuff::OnDetach() {
    if (holder_) holder_->ClearStun();
    holder_ = nullptr;
}

}  // namespace Zentro::Glimmark::Buffs
