/*
 * Matches one Silence at attach with one ClearSilence at detach, on the holder remembered in
 * between.
 */
#include "battle/buffs/SilenceBuff.h"

#include "battle/units/Member.h"

namespace Zentro::Glimmark::Buffs {

void SilenceBuff::OnAttach() {
    holder_ = Target();
    if (holder_) holder_->Silence();
}

void SilenceBuff::OnDetach() {
    if (holder_) holder_->ClearSilence();
    holder_ = nullptr;
}

}  // namespace Zentro::Glimmark::Buffs
