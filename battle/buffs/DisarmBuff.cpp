/*
 * Pairs one Disarm at attach with one ClearDisarm at detach; forgetting the holder keeps a
 * repeated detach from clearing twice.
 */
#include "battle/buffs/DisarmBuff.h"

#include "battle/units/Member.h"

namespace Zentro::Glimmark::Buffs {

void DisarmBuff::OnAttach() {
    holder_ = Target();
    if (holder_) holder_->Disarm();
}

void DisarmBuff::OnDetach() {
    if (holder_) holder_->ClearDisarm();
    holder_ = nullptr;
}

}  // namespace Zentro::Glimmark::Buffs
