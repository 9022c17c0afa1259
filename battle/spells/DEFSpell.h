#pragma once
// Heals the speller on every hit by an amount that grows with its team's gem play this round.
#include "battle/spells/Spell.h"

namespace Zentro::Glimmark::Spells {

class DEFSpell : public Spell {
public:
    using Spell::Spell;

    virtual float GetHPHealing(const Model::Ptr<AttackDamage>& damage);
    virtual float GetDEFHealing(const Model::Ptr<AttackDamage>& damage);

protected:
    void OnSpellHitTarget(const Model::Ptr<AttackDamage>& damage) override;

    // The parameter at the spell's level x (1 + chains and combo of the speller's team); 0
    // without a destroy score.
    float GemScaled(std::string_view property) const;
};

}  // namespace Zentro::Glimmark::Spells
