#pragma once
// Strikes in waves: each wave is a fresh draw of distinct living enemies, numbered by Priority so the
// view plays them in turn.
#include "battle/spells/Spell.h"

namespace Zentro::Glimmark::Spells {

class ChainFrostSpell : public Spell {
public:
    using Spell::Spell;
    Model::Ptr<Targets> GetPreferredTargets() override;
};

}  // namespace Zentro::Glimmark::Spells
