#pragma once
// Every hit gives energy to the ally nearest to a full bar, through an attack of its own.
#include "battle/spells/Spell.h"

namespace Zentro::Glimmark::Spells {

class ChakraEnergySpell : public Spell {
public:
    using Spell::Spell;

protected:
    void OnSpellHitTarget(const Model::Ptr<AttackDamage>& damage) override;
};

}  // namespace Zentro::Glimmark::Spells
