#pragma once
// Executes members with little life left; a kill refunds energy when the record says how much.
#include "battle/spells/Spell.h"

namespace Zentro::Glimmark::Spells {

class CullingBladeSpell : public Spell {
public:
    using Spell::Spell;

    // Below this share of its hit points a target is executed.
    static constexpr float PVEThreshold = 0.3f;
    static constexpr float PVPThreshold = 0.1f;

    // Heals the speller by "HL_Energy" energy when the hit left its target below 1 hit point and
    // the record has that parameter; SnipeSpell reacts the same way.
    static void RefundEnergyOnKill(const Spell& spell, const AttackDamage& damage);

protected:
    void OnFixDamage(const Model::Ptr<AttackDamage>& damage) override;
    void OnSpellHitTarget(const Model::Ptr<AttackDamage>& damage) override;
};

}  // namespace Zentro::Glimmark::Spells
