#pragma once
// The weakest living enemies, up to a count, whatever taunts the speller.
#include "battle/spells/Spell.h"

namespace Zentro::Glimmark::Spells {

class TacticalNukeSpell : public Spell {
public:
    using Spell::Spell;
    Model::Ptr<Targets> GetPreferredTargets() override;
};

}  // namespace Zentro::Glimmark::Spells
