#pragma once
// Weaker against targets whose own attack is magic.
#include "battle/spells/Spell.h"

namespace Zentro::Glimmark::Spells {

class GodEclipseSpell : public Spell {
public:
    using Spell::Spell;

protected:
    void OnFixDamage(const Model::Ptr<AttackDamage>& damage) override;
};

}  // namespace Zentro::Glimmark::Spells
