#pragma once
// Focuses the weakest living enemy.
#include "battle/spells/Spell.h"

namespace Zentro::Glimmark::Spells {

class HellfireSpell : public Spell {
public:
    using Spell::Spell;
    Model::Ptr<Targets> GetPreferredTargets() override;
};

}  // namespace Zentro::Glimmark::Spells
