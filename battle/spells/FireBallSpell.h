#pragma once
// One main target and random splash targets that take a share of the damage.
#include "battle/spells/Spell.h"

namespace Zentro::Glimmark::Spells {

class FireBallSpell : public Spell {
public:
    using Spell::Spell;
    Model::Ptr<Targets> GetPreferredTargets() override;

protected:
    void OnFixDamage(const Model::Ptr<AttackDamage>& damage) override;
};

}  // namespace Zentro::Glimmark::Spells
