/*
 * Listens to the holder's HitTarget event between attach and detach, and turns a share of the
 * damage its spells deal into healing for the holder.
 */
#include "battle/buffs/VampiricAuraBuff.h"

#include "battle/actions/AttackAction.h"
#include "battle/buffs/BuffHealing.h"
#include "battle/buffs/BuffInfo.h"
#include "battle/buffs/BuffKeys.h"
#include "battle/spells/SpellInfo.h"
#include "battle/units/HitTargetEventArgs.h"

namespace Zentro::Glimmark::Buffs {

void VampiricAuraBuff::OnAttach() {
    holder_ = Target();
    if (!holder_) return;
    hitTarget_ = Member::HitTargetEvent::Scoped(holder_->HitTarget,
                                                [self = weak_from_this(), this](Member&, const HitTargetEventArgs& e) {
                                                    // Locking keeps the buff alive for the whole call,
                                                    // and a buff that is already gone is skipped.
                                                    if (auto keep = self.lock()) Target_HitTarget(e);
                                                });
}

void VampiricAuraBuff::OnDetach() {
    hitTarget_.Reset();
    holder_ = nullptr;
}

void VampiricAuraBuff::Target_HitTarget(const HitTargetEventArgs& e) {
    const Model::Ptr<AttackDamage>& damage = e.Damage();
    // holder_ is null after detach, so a late call heals nobody.
    if (!holder_ || !damage || !damage->Attack()) return;
    // Only damage spells: the aura's own healing hits must not feed it again.
    const Model::Ptr<SpellInfo>& spell = damage->Attack()->SpellInfo();
    if (!spell || spell->SpellType() != SpellType::Damage) return;
    // The key is required; a record without it heals nothing.
    const float healing = BuffInfo()->GetAddtionalValue(HL_HP_PERCENT, 0) * damage->TotalDamage();
    // With a value of 0.2 and a total damage of 150, the holder is healed for 30.
    HealMember(*holder_, healing);
}

}  // namespace Zentro::Glimmark::Buffs
