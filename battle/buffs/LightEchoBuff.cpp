#include "battle/buffs/LightEchoBuff.h"

#include <algorithm>

#include "battle/LogHelper.h"
#include "battle/buffs/BuffInfo.h"
#include "battle/buffs/TeamShield.h"
#include "battle/units/Damage.h"
#include "battle/units/DamageEventArgs.h"

namespace Zentro::Glimmark::Buffs {

LightEchoBuff::LightEchoBuff(Model::Ptr<AttachBuffAction> buffAction) : Buff(std::move(buffAction)) {
    holoBuffInfo_ = TeamShield::CreateHoloInfo(HoloName, BuffInfo() ? BuffInfo()->Icon() : std::string());
}

void LightEchoBuff::OnAttach() {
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

void LightEchoBuff::OnDetach() {
    if (caster_) TeamShield::DetachHolos(*caster_, holoBuffInfo_);
    beforeTakeDamage_.Reset();
    holder_ = nullptr;
    caster_ = nullptr;
}

void LightEchoBuff::OnRefresh(const Model::Ptr<AttachBuffAction>&, const Model::Ptr<AttachBuffAction>&) {
    // The held record after the stacking rule.
    abosorb_ += BuffInfo()->BuffValue();
}

void LightEchoBuff::AbosorbDamage(const Model::Ptr<Damage>& damage) {
    // Only while held: a raise under way still reaches a handler dropped by an earlier one.
    if (!holder_ || !damage || damage->TotalDamage() <= 0) return;
    float taken = 0;
    for (DamageValue* part : {&damage->PhysicsDamage(), &damage->MagicDamage()}) {
        const float rest = part->NoAbosorbDamage() - part->Abosorb();
        if (rest <= 0) continue;
        // A pool below 0 takes nothing: it must never add to the blow.
        const float a = std::min(rest, std::max(abosorb_, 0.0f));
        part->Abosorb(part->Abosorb() + a);
        abosorb_ -= a;
        taken += a;
    }
    damage->HPHealing().Gain(damage->HPHealing().Gain() + taken);
    if (abosorb_ <= 0) Clear();
    LogHelper::Debug("Total abosorb: {0}, left: {1}", taken, abosorb_);
}

}  // namespace Zentro::Glimmark::Buffs
