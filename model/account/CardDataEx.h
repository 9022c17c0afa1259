#pragma once
// A hero's computed stats: the columns of its data row plus the derived values that the stat
// formula fills and the battle core and the hero detail view read.
#include "model/core/Record.h"
#include "model/game/CardRecords.h"

namespace Zentro::Glimmark::Model {

class CardDataEx : public CardData {
// The raw hit and dodge values, before their conversion to rates.
#define CardDataEx_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(float, physicsMissVal)                    \
    PROP(float, physicsHitVal)                     \
    PROP(float, magicMissVal)                      \
    PROP(float, magicHitVal)
    GLIM_RECORD(CardDataEx, CardData, CardDataEx_PROPERTIES)

public:
    // Hits and critical damages start at their neutral values; everything else reads 0.
    CardDataEx();

    // These keep their values under the stat names that item values add to ("maxHp", "def", ...),
    // which differ from the property names in their first letter.
    float MaxHp() const { return _GP<float>("maxHp"); }
    void MaxHp(const float& v) { _SP("maxHp", v); }
    float Def() const { return _GP<float>("def"); }
    void Def(const float& v) { _SP("def", v); }
    float PhysicalAttack() const { return _GP<float>("physicalAttack"); }
    void PhysicalAttack(const float& v) { _SP("physicalAttack", v); }
    float MagicStrength() const { return _GP<float>("magicStrength"); }
    void MagicStrength(const float& v) { _SP("magicStrength", v); }
    float PhysicalArmor() const { return _GP<float>("physicalArmor"); }
    void PhysicalArmor(const float& v) { _SP("physicalArmor", v); }
    float MagicResistance() const { return _GP<float>("magicResistance"); }
    void MagicResistance(const float& v) { _SP("magicResistance", v); }
    float ComboRate() const { return _GP<float>("comboRate"); }
    void ComboRate(const float& v) { _SP("comboRate", v); }
    float Critical() const { return _GP<float>("critical"); }
    void Critical(const float& v) { _SP("critical", v); }
};

}  // namespace Zentro::Glimmark::Model
