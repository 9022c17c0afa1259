/*
 * Points the target's taunt at the buff's speller on attach and resets it to null on detach.
 */
#include "battle/buffs/TauntBuff.h"

#include "battle/units/Member.h"

namespace Zentro::Glimmark::Buffs {

void TauntBuff::OnAttach() {
    holder_ = Target();
    if (holder_) holder_->TauntTarget(Speller());
}

void TauntBuff::OnDetach() {
    if (holder_) holder_->TauntTarget(nullptr);
    holder_ = nullptr;
}

}  // namespace Zentro::Glimmark::Buffs
