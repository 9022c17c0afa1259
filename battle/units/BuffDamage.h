#pragma once
// One trigger of a buff.
#include <memory>

#include "battle/units/Damage.h"
#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

class TriggerBuffAction;

class BuffDamage : public Damage {
public:
    // The trigger action carries this damage, so the damage refers back to it weakly; its actor and
    // target are kept as well, so a member's latest damage still names the buff's caster after the
    // action is gone.
    Model::Ptr<TriggerBuffAction> Action() const { return action_.lock(); }
    void Action(const Model::Ptr<TriggerBuffAction>& v);

    // The action's actor (the buff's caster).
    Member* Attacker() const override;
    // The action's target; null without an action.
    Member* Target() const;

private:
    std::weak_ptr<TriggerBuffAction> action_;
    Member* attacker_ = nullptr;
    Member* target_ = nullptr;
};

}  // namespace Zentro::Glimmark
