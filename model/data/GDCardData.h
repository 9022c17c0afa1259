/*
 * Declares a design record that ties a hero and a quality, both kept as integer ids, to a set of
 * float stats.
 */
#pragma once
// Base stats of one hero at one quality; also the base of the hero's computed stats.
#include <cstdint>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDCardData : public GameDataBase {
// The list is one macro spread over many lines, so each line but the last must end in a backslash.
// A // comment inside it would swallow the properties after it, since lines are joined before
// comments are removed; notes on a stat belong above the macro.
#define GDCardData_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, cardId)                          \
    PROP(int32_t, qualityId)                       \
    PROP(float, endurance)                         \
    PROP(float, power)                             \
    PROP(float, intelligence)                      \
    PROP(float, agility)                           \
    PROP(float, attackSpeed)                       \
    PROP(float, criticalValue)                     \
    PROP(float, initHp)                            \
    PROP(float, initAttack)                        \
    PROP(float, initArmor)                         \
    PROP(float, initStrength)                      \
    PROP(float, initResistance)                    \
    PROP(float, initDef)                           \
    PROP(float, physicsCritical)                   \
    PROP(float, physicsCriticalDamage)             \
    PROP(float, physicsMiss)                       \
    PROP(float, physicsHit)                        \
    PROP(float, magicCritical)                     \
    PROP(float, magicCriticalDamage)               \
    PROP(float, magicMiss)                         \
    PROP(float, magicHit)
    // Takes the list by its macro name and the base class as its second argument, so both must
    // change along with the class declaration.
    GLIM_RECORD(GDCardData, GameDataBase, GDCardData_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
