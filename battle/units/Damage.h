#pragma once
// One change to a member from outside: a hit of an attack or a trigger of a buff, with a physical
// and a magic part, damage that ignores defence and healing of hit points, defence and energy.
// Held by Model::Ptr; a member keeps its latest one.
#include "battle/units/DamageValue.h"
#include "battle/units/ValueEx.h"

namespace Zentro::Glimmark {

class Member;

class Damage {
public:
    Damage() = default;
    Damage(const Damage&) = delete;
    Damage& operator=(const Damage&) = delete;
    virtual ~Damage() = default;

    DamageValue& PhysicsDamage() { return physicsDamage_; }
    const DamageValue& PhysicsDamage() const { return physicsDamage_; }
    DamageValue& MagicDamage() { return magicDamage_; }
    const DamageValue& MagicDamage() const { return magicDamage_; }
    // Reduced by no defence and not soaked by the defence points.
    ValueEx& RealDamage() { return realDamage_; }
    const ValueEx& RealDamage() const { return realDamage_; }
    ValueEx& HPHealing() { return hpHealing_; }
    const ValueEx& HPHealing() const { return hpHealing_; }
    ValueEx& DEFHealing() { return defHealing_; }
    const ValueEx& DEFHealing() const { return defHealing_; }
    ValueEx& EnergyHealing() { return energyHealing_; }
    const ValueEx& EnergyHealing() const { return energyHealing_; }

    // The member the damage comes from; may be null.
    virtual Member* Attacker() const = 0;
    // Net damage when positive, net healing (or nothing) otherwise.
    virtual float TotalDamage() const;

private:
    DamageValue physicsDamage_;
    DamageValue magicDamage_;
    ValueEx realDamage_;
    ValueEx hpHealing_;
    ValueEx defHealing_;
    ValueEx energyHealing_;
};

}  // namespace Zentro::Glimmark
