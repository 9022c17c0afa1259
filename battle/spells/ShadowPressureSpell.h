#pragma once
// The base targets, of which all but the first take only a share of the damage.
#include "battle/spells/Spell.h"

namespace Zentro::Glimmark::Spells {

class ShadowPressureSpell : public Spell {
public:
    using Spell::Spell;
    Model::Ptr<Targets> GetPreferredTargets() override;

protected:
    void OnFixDamage(const Model::Ptr<AttackDamage>& damage) override;
};

}  // namespace Zentro::Glimmark::Spells
