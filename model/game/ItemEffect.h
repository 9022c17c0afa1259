/*
 * Gives code one shared set of constants for the attribute names found in design rows and stat
 * records, so that they are compared and looked up with the same spelling, as when a test checks
 * an item value's propertyName against Exp.
 */
#pragma once
// Names of the hero stat attributes, as item values (propertyName) and stat records (bag keys) spell
// them; the last six name what an item gives rather than a stat.
#include <string_view>

namespace Zentro::Glimmark::Model {

// Used without an instance. The views point at string literals, so they stay valid for the whole
// run, and comparing them compares the text, including upper and lower case.
class ItemEffect {
public:
    static constexpr std::string_view PhysicalAttack = "physicalAttack";
    static constexpr std::string_view PhysicalDamage = "physicalDamage";
    static constexpr std::string_view MagicStrength = "magicStrength";
    static constexpr std::string_view PhysicalArmor = "physicalArmor";
    static constexpr std::string_view MagicResistance = "magicResistance";
    static constexpr std::string_view CriticalValue = "criticalValue";
    static constexpr std::string_view AttackSpeed = "attackSpeed";
    // Separate from maxHp: text comparison is exact, so a row naming one never matches the other.
    static constexpr std::string_view Hp = "hp";
    static constexpr std::string_view MaxHp = "maxHp";
    static constexpr std::string_view Endurance = "endurance";
    static constexpr std::string_view Power = "power";
    static constexpr std::string_view Intelligence = "intelligence";
    static constexpr std::string_view Agility = "agility";
    static constexpr std::string_view Def = "def";
    static constexpr std::string_view PhysicsCritical = "physicsCritical";
    static constexpr std::string_view PhysicsCriticalDamage = "physicsCriticalDamage";
    static constexpr std::string_view PhysicsMiss = "physicsMiss";
    static constexpr std::string_view PhysicsHit = "physicsHit";
    // The names ending in Val are keys of their own beside physicsMiss and physicsHit.
    static constexpr std::string_view PhysicsMissVal = "physicsMissVal";
    static constexpr std::string_view PhysicsHitVal = "physicsHitVal";
    static constexpr std::string_view MagicCritical = "magicCritical";
    static constexpr std::string_view MagicCriticalDamage = "magicCriticalDamage";
    static constexpr std::string_view MagicMiss = "magicMiss";
    static constexpr std::string_view MagicHit = "magicHit";
    static constexpr std::string_view MagicMissVal = "magicMissVal";
    static constexpr std::string_view MagicHitVal = "magicHitVal";

    static constexpr std::string_view Energy = "energy";
    static constexpr std::string_view Exp = "exp";
    static constexpr std::string_view UserExp = "userExp";
    static constexpr std::string_view Coin = "coin";
    static constexpr std::string_view Crystal = "crystal";
    // The value has to keep the spelling the data uses; altering it here alone would stop it
    // matching.
    static constexpr std::string_view EnchantEngrgy = "enchantEngrgy";
};

}  // namespace Zentro::Glimmark::Model
