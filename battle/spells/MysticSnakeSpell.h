#pragma once
// Drains energy from each target it hits and gives it to the speller.
#include "battle/spells/Spell.h"

namespace Zentro::Glimmark::Spells {

class MysticSnakeSpell : public Spell {
public:
    using Spell::Spell;

protected:
    void OnFixDamage(const Model::Ptr<AttackDamage>& damage) override;
    void OnSpellHitTarget(const Model::Ptr<AttackDamage>& damage) override;

private:
    // Written by a hit's damage and read by the reaction to that same hit.
    float drainedEnergy_ = 0.0f;
};

}  // namespace Zentro::Glimmark::Spells
