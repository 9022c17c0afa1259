#pragma once
// The kinds a spell record is described by.
#include <cstdint>

namespace Zentro::Glimmark {

enum class TriggerType : int32_t {
    None = 0,     // built-in healing records only
    Default = 1,  // the default attack, powered by destroyed gems
    Active = 2,   // the unique skill, powered by energy
    Awake = 3,    // held but never used as an attack
    Enemy = 4,    // an enemy's plain attack, used as its default attack
};

enum class AttackRange : int32_t {
    None = 0,
    One = 1,
    Two = 2,
    Three = 3,
    Four = 4,
    All = 5,
    Self = 6,
    Custom = 7,  // the spell class chooses
};

enum class SpellType : int32_t {
    Damage = 0,
    Healing = 1,
    Support = 2,
};

enum class DamageType : int32_t {
    None = 0,
    Physics = 1,
    Magic = 2,
};

}  // namespace Zentro::Glimmark
