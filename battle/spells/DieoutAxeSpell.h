#pragma once
// A multi-hit finisher on the weakest enemy: each hit takes its share of the damage, and a target
// below the threshold takes the record's kill scale.
#include "battle/spells/Spell.h"

namespace Zentro::Glimmark::Spells {

class DieoutAxeSpell : public Spell {
public:
    DieoutAxeSpell(Model::Ptr<Glimmark::SpellInfo> spell, Member* speller);

    Model::Ptr<Targets> GetPreferredTargets() override;

protected:
    void OnFixDamage(const Model::Ptr<AttackDamage>& damage) override;

private:
    float totalHits_;
};

}  // namespace Zentro::Glimmark::Spells
