#pragma once
// A random enemy in an arena battle, the strongest in a level battle.
#include "battle/spells/Spell.h"

namespace Zentro::Glimmark::Spells {

class PoisonousBiteSpell : public Spell {
public:
    using Spell::Spell;
    Model::Ptr<Targets> GetPreferredTargets() override;
};

}  // namespace Zentro::Glimmark::Spells
