#pragma once
// The speller absorbs a share of the magic damage of each hit as hit points.
#include "battle/spells/Spell.h"

namespace Zentro::Glimmark::Spells {

class LifePulseSpell : public Spell {
public:
    using Spell::Spell;

protected:
    void OnSpellHitTarget(const Model::Ptr<AttackDamage>& damage) override;
};

}  // namespace Zentro::Glimmark::Spells
