#pragma once
// Independent shots at random living enemies; one member may take several.
#include "battle/spells/Spell.h"

namespace Zentro::Glimmark::Spells {

class RandomShootSpell : public Spell {
public:
    using Spell::Spell;
    Model::Ptr<Targets> GetPreferredTargets() override;
};

}  // namespace Zentro::Glimmark::Spells
