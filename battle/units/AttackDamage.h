#pragma once
// One hit of an attack on one target.
#include <cstdint>

#include "battle/units/Damage.h"
#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

class AttackAction;

class AttackDamage : public Damage {
public:
    const Model::Ptr<AttackAction>& Attack() const { return attack_; }
    void Attack(Model::Ptr<AttackAction> v) { attack_ = std::move(v); }
    Member* Target() const { return target_; }
    void Target(Member* v) { target_ = v; }
    // Which hit of the attack this is.
    int32_t Hit() const { return hit_; }
    void Hit(int32_t v) { hit_ = v; }

    // The action's actor.
    Member* Attacker() const override;
    // By the rolls on the target's first entry in the attack's targets; a target not listed is
    // neither missed nor critical.
    bool IsMiss() const;
    bool IsCritical() const;

private:
    Model::Ptr<AttackAction> attack_;
    Member* target_ = nullptr;
    int32_t hit_ = 0;
};

}  // namespace Zentro::Glimmark
