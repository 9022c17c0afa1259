/*
 * Defines the base values of an enemy type; where and how often it appears in a stage is kept
 * apart, in GDLevelData.
 */
#pragma once
// An enemy unit type; tid is the type.
#include <cstdint>
#include <string>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDLevelCard : public GameDataBase {
// The physics and magic groups are floats in the same order: critical, critical damage, miss, hit.
// The init values are floats too.
#define GDLevelCard_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, vocationId)                       \
    PROP(std::string, levelCardName)                \
    PROP(float, physicsCritical)                    \
    PROP(float, physicsCriticalDamage)              \
    PROP(float, physicsMiss)                        \
    PROP(float, physicsHit)                         \
    PROP(float, magicCritical)                      \
    PROP(float, magicCriticalDamage)                \
    PROP(float, magicMiss)                          \
    PROP(float, magicHit)                           \
    PROP(int32_t, imageId)                          \
    PROP(int32_t, shotInterval)                     \
    PROP(float, initHp)                             \
    PROP(float, initAttack)                         \
    PROP(float, initArmor)                          \
    PROP(float, initStrength)                       \
    PROP(float, initResistance)                     \
    PROP(int32_t, attackType)                       \
    PROP(int32_t, orientation)
    // A placement does not copy these values: GDLevelData holds a levelCardId beside its own
    // hpRate, attackRate and defenseRate, so several placements can share one type.
    GLIM_RECORD(GDLevelCard, GameDataBase, GDLevelCard_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
