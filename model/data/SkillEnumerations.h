#pragma once
// Codes produced by the skill description utilities. The battle core has enumerations of the
// same short names; these are different types.
#include <cstdint>

namespace Zentro::Glimmark::Model::Skill {

enum class DamageType : int32_t { None = 0, Physics = 1, Magic = 2 };

enum class Side : int32_t { Ally = 0, Enemy = 1 };

enum class AttackRange : int32_t { None = 0, One = 1, Two = 2, Three = 3, Four = 4, All = 5, Self = 6, Custom = 7 };

enum class SpellType : int32_t { Damage = 0, Healing = 1, Support = 2 };

}  // namespace Zentro::Glimmark::Model::Skill
