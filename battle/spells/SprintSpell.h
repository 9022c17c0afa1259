#pragma once
// Adds real damage by the speller's own hit points, which ignores defence.
#include "battle/spells/Spell.h"

namespace Zentro::Glimmark::Spells {

class SprintSpell : public Spell {
public:
    using Spell::Spell;

protected:
    void OnFixDamage(const Model::Ptr<AttackDamage>& damage) override;
};

}  // namespace Zentro::Glimmark::Spells
