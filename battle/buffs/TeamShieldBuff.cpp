#include "battle/buffs/TeamShieldBuff.h"

#include <algorithm>
#include <type_traits>
#include <vector>

#include "battle/actions/AttachBuffAction.h"
#include "battle/actions/DetachBuffAction.h"
#include "battle/buffs/BuffInfo.h"
#include "battle/director/Director.h"
#include "battle/units/Damage.h"
#include "battle/units/DamageEventArgs.h"
#include "battle/units/Team.h"

namespace Zentro::Glimmark::Buffs {

namespace {

// A code-made record: GENERIC_ID, that name and icon, MAX_ROUND rounds, no values, no stacking rule
// and no trigger.
Model::Ptr<BuffInfo> CreateHoloInfo(std::string name, std::string icon) {
    auto info = std::make_shared<BuffInfo>(BuffInfo::GENERIC_ID);
    info->Name(std::move(name));
    info->Icon(std::move(icon));
    info->Rounds(BuffInfo::MAX_ROUND);
    return info;
}

// Executes at once an attach (or detach) action of the record from the caster on every member of
// its team but itself, the dead ones included; no landing roll applies.
template <class Action>
void OnTeammates(Member& caster, const Model::Ptr<BuffInfo>& holo) {
    auto director = Director::Current();
    if (!director || !holo || !caster.Team()) return;
    // A copy: the actions run at once and must not see the list change under them.
    const std::vector<Model::Ptr<Member>> members = caster.Team()->Members();
    for (const Model::Ptr<Member>& member : members) {
        if (!member || member.get() == &caster) continue;
        auto action = std::make_shared<Action>();
        action->Actor(&caster);
        action->Buff(holo);
        action->Target(member.get());
        if constexpr (std::is_same_v<Action, AttachBuffAction>) action->Overlay(1);
        director->Execute(action);
    }
}

}  // namespace

TeamShieldBuff::TeamShieldBuff(Model::Ptr<AttachBuffAction> buffAction, std::string holoName)
    : Buff(std::move(buffAction)) {
    holoBuffInfo_ = CreateHoloInfo(std::move(holoName), BuffInfo() ? BuffInfo()->Icon() : std::string());
}

void TeamShieldBuff::OnAttach() {
    holder_ = Target();
    caster_ = Speller();
    abosorb_ = BuffInfo()->BuffValue();
    if (caster_) OnTeammates<AttachBuffAction>(*caster_, holoBuffInfo_);
    if (!holder_) return;
    beforeTakeDamage_ = Member::DamageEvent::Scoped(holder_->BeforeTakeDamage,
                                                    [self = weak_from_this(), this](Member&, const DamageEventArgs& e) {
                                                        if (auto keep = self.lock()) AbosorbDamage(e.Damage());
                                                    });
}

void TeamShieldBuff::OnDetach() {
    if (caster_) OnTeammates<DetachBuffAction>(*caster_, holoBuffInfo_);
    beforeTakeDamage_.Reset();
    holder_ = nullptr;
    caster_ = nullptr;
}

void TeamShieldBuff::OnRefresh(const Model::Ptr<AttachBuffAction>&, const Model::Ptr<AttachBuffAction>&) {
    // The held record after the stacking rule.
    abosorb_ += BuffInfo()->BuffValue();
}

float TeamShieldBuff::Take(DamageValue& part) {
    const float rest = part.NoAbosorbDamage() - part.Abosorb();
    if (rest <= 0) return 0;
    const float a = std::min(rest, std::max(abosorb_, 0.0f));
    part.Abosorb(part.Abosorb() + a);
    abosorb_ -= a;
    return a;
}

void TeamShieldBuff::AbosorbDamage(const Model::Ptr<Damage>& damage) {
    // Only while held: a raise under way still reaches a handler dropped by an earlier one.
    if (!holder_ || !damage || !Soak(*damage)) return;
    if (abosorb_ <= 0) Clear();
}

void TeamShieldHoloBuff::OnAttach() {
    holder_ = Target();
    Member* caster = Speller();
    auto shield = caster ? std::dynamic_pointer_cast<TeamShieldBuff>(caster->GetBuff(sourceName_)) : nullptr;
    if (shield && IsOwnKind(*shield)) source_ = shield;
    if (!holder_) return;
    beforeTakeDamage_ = Member::DamageEvent::Scoped(holder_->BeforeTakeDamage,
                                                    [self = weak_from_this(), this](Member&, const DamageEventArgs& e) {
                                                        auto keep = self.lock();
                                                        if (!keep || !holder_) return;
                                                        if (auto source = source_.lock())
                                                            source->AbosorbDamage(e.Damage());
                                                    });
}

void TeamShieldHoloBuff::OnDetach() {
    beforeTakeDamage_.Reset();
    holder_ = nullptr;
}

}  // namespace Zentro::Glimmark::Buffs
