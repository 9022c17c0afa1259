#pragma once
// Magic damage by the life the target has lost, on the enemy with the lowest share of its life.
#include "battle/spells/Spell.h"

namespace Zentro::Glimmark::Spells {

class DeathSpell : public Spell {
public:
    using Spell::Spell;
    Model::Ptr<Targets> GetPreferredTargets() override;

protected:
    void OnFixDamage(const Model::Ptr<AttackDamage>& damage) override;
};

}  // namespace Zentro::Glimmark::Spells
