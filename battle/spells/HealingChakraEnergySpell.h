#pragma once
// The energy gift of ChakraEnergySpell: its one target is chosen when the gift is played.
#include "battle/spells/Spell.h"

namespace Zentro::Glimmark::Spells {

class HealingChakraEnergySpell : public Spell {
public:
    using Spell::Spell;
    Model::Ptr<Targets> GetPreferredTargets() override;
};

}  // namespace Zentro::Glimmark::Spells
