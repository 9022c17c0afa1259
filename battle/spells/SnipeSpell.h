#pragma once
// The weakest living enemy; a kill refunds energy as CullingBladeSpell's does.
#include "battle/spells/Spell.h"

namespace Zentro::Glimmark::Spells {

class SnipeSpell : public Spell {
public:
    using Spell::Spell;
    Model::Ptr<Targets> GetPreferredTargets() override;

protected:
    void OnSpellHitTarget(const Model::Ptr<AttackDamage>& damage) override;
};

}  // namespace Zentro::Glimmark::Spells
