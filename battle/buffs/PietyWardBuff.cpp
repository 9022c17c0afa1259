#include "battle/buffs/PietyWardBuff.h"

#include <algorithm>

#include "battle/buffs/BuffInfo.h"
#include "battle/buffs/TeamShield.h"
#include "battle/units/Damage.h"
#include "battle/units/DamageEventArgs.h"

namespace Zentro::Glimmark::Buffs {

PietyWardBuff::PietyWardBuff(Model::Ptr<AttachBuffAction> buffAction) : Buff(std::move(buffAction)) {
    holoBuffInfo_ = TeamShield::CreateHoloInfo(HoloName, BuffInfo() ? BuffInfo()->Icon() : std::string());
}

void PietyWardBuff::OnAttach() {
    holder_ = Target();
    caster_ = Speller();
    abosorb_ = BuffInfo()->BuffValue();
    if (caster_) TeamShield::AttachHolos(*caster_, holoBuffInfo_);
    if (!holder_) return;
    beforeTakeDamage_ = Member::DamageEvent::Scoped(holder_->BeforeTakeDamage,
                                                    [self = weak_from_this(), this](Member&, const DamageEventArgs& e) {
                                                        if (auto keep = self.lock()) AbosorbDamage(e.Damage());
                                                    });
}

void PietyWardBuff::OnDetach() {
    if (caster_) TeamShield::DetachHolos(*caster_, holoBuffInfo_);
    beforeTakeDamage_.Reset();
    holder_ = nullptr;
    caster_ = nullptr;
}

void PietyWardBuff::OnRefresh(const Model::Ptr<AttachBuffAction>&, const Model::Ptr<AttachBuffAction>&) {
    // The held record after the stacking rule.
    abosorb_ += BuffInfo()->BuffValue();
}

void PietyWardBuff::AbosorbDamage(const Model::Ptr<Damage>& damage) {
    // Only while held: a raise under way still reaches a handler dropped by an earlier one.
    if (!holder_ || !damage) return;
    DamageValue& physics = damage->PhysicsDamage();
    const float rest = physics.NoAbosorbDamage() - physics.Abosorb();
    if (rest <= 0) return;
    // A pool below 0 takes nothing: it must never add to the blow.
    const float a = std::min(rest, std::max(abosorb_, 0.0f));
    physics.Abosorb(physics.Abosorb() + a);
    abosorb_ -= a;
    if (abosorb_ <= 0) Clear();
}

}  // namespace Zentro::Glimmark::Buffs
