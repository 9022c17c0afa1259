#pragma once
// A DEFSpell whose hit-point healing is a share of the damage each hit dealt.
#include "battle/spells/DEFSpell.h"

namespace Zentro::Glimmark::Spells {

class BloodSacrificeSpell : public DEFSpell {
public:
    using DEFSpell::DEFSpell;

    float GetHPHealing(const Model::Ptr<AttackDamage>& damage) override;
};

}  // namespace Zentro::Glimmark::Spells
