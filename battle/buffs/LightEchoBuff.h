#pragma once
// A damage shield with a pool of "Buff_Value" that the caster's whole team draws on: the holder
// directly, each teammate through its companion buff. What it takes of a blow, physical and magic,
// also comes back as healing in the same damage.
#include "battle/buffs/Buff.h"
#include "battle/units/Member.h"

namespace Zentro::Glimmark::Buffs {

class LightEchoBuff : public Buff {
public:
    // The name the companions look their source up by, and the companions' own.
    static constexpr const char* BuffName = "LightEcho";
    static constexpr const char* HoloName = "LightEchoHolo";

    explicit LightEchoBuff(Model::Ptr<AttachBuffAction> buffAction);

    // The pool left.
    float Abosorb() const { return abosorb_; }
    const Model::Ptr<Glimmark::BuffInfo>& HoloBuffInfo() const { return holoBuffInfo_; }

    // Takes what the pool can of the damage before it is applied; an empty pool ends the buff.
    void AbosorbDamage(const Model::Ptr<Damage>& damage);

protected:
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

}  // namespace Zentro::Glimmark::Buffs
