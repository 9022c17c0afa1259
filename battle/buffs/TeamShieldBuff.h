#pragma once
// A shield with a pool of "Buff_Value" that the caster's whole team draws on: the holder directly,
// each teammate through a companion buff (TeamShieldHoloBuff) that the shield puts on them. The
// kinds differ only in what of a blow they soak.
#include <memory>
#include <string>

#include "battle/buffs/Buff.h"
#include "battle/units/Member.h"

namespace Zentro::Glimmark {
class DamageValue;
}

namespace Zentro::Glimmark::Buffs {

class TeamShieldBuff : public Buff {
public:
    // The pool left.
    float Abosorb() const { return abosorb_; }
    const Model::Ptr<Glimmark::BuffInfo>& HoloBuffInfo() const { return holoBuffInfo_; }

    // Takes what the pool can of the damage before it is applied; an empty pool ends the buff.
    void AbosorbDamage(const Model::Ptr<Damage>& damage);

protected:
    // `holoName` names the companions' record.
    TeamShieldBuff(Model::Ptr<AttachBuffAction> buffAction, std::string holoName);

    // Takes this kind's share of the blow through Take; false when the blow is none the shield
    // meets, which then does not end it either.
    virtual bool Soak(Damage& damage) = 0;
    // Takes what the pool can of one part of a blow; a pool below 0 takes nothing, so that it never
    // adds to the blow.
    float Take(DamageValue& part);

    void OnAttach() override;
    void OnDetach() override;
    void OnRefresh(const Model::Ptr<AttachBuffAction>& oldBuffAction,
                   const Model::Ptr<AttachBuffAction>& newBuffAction) override;

private:
    float abosorb_ = 0;
    Model::Ptr<Glimmark::BuffInfo> holoBuffInfo_;
    Member* holder_ = nullptr;
    // The companions go to the team of the member that attached the shield, and come off it again
    // whoever refreshed the shield since.
    Member* caster_ = nullptr;
    Member::DamageEvent::Scoped beforeTakeDamage_;
};

// The companion on the caster's teammates: blows on its holder draw on the pool of the shield the
// caster holds, and on nothing when it holds none.
class TeamShieldHoloBuff : public Buff {
public:
    Model::Ptr<TeamShieldBuff> Source() const { return source_.lock(); }

protected:
    // `sourceName` is the shield's buff name, which the companion looks its source up by.
    TeamShieldHoloBuff(Model::Ptr<AttachBuffAction> buffAction, const char* sourceName)
        : Buff(std::move(buffAction)), sourceName_(sourceName) {}

    // Whether the shield is of the class that makes this companion; a buff of the looked-up name
    // but of the other class is no source.
    virtual bool IsOwnKind(const TeamShieldBuff& shield) const = 0;

    void OnAttach() override;
    void OnDetach() override;

private:
    const char* sourceName_;
    std::weak_ptr<TeamShieldBuff> source_;
    Member* holder_ = nullptr;
    Member::DamageEvent::Scoped beforeTakeDamage_;
};

// The companion of one shield class: it looks its source up by that class's buff name and takes
// only a shield of that class, not another buff of the name.
template <class Shield>
class TeamShieldHoloOf : public TeamShieldHoloBuff {
public:
    explicit TeamShieldHoloOf(Model::Ptr<AttachBuffAction> buffAction)
        : TeamShieldHoloBuff(std::move(buffAction), Shield::BuffName) {}

protected:
    bool IsOwnKind(const TeamShieldBuff& shield) const override { return dynamic_cast<const Shield*>(&shield); }
};

}  // namespace Zentro::Glimmark::Buffs
