#pragma once
// Stronger against wounded targets while the speller holds its PoisonousArrow buff.
#include "battle/spells/Spell.h"

namespace Zentro::Glimmark::Spells {

class VenomOrbSpell : public Spell {
public:
    using Spell::Spell;

protected:
    void OnFixDamage(const Model::Ptr<AttackDamage>& damage) override;
};

}  // namespace Zentro::Glimmark::Spells
