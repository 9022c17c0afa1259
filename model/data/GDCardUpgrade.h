/*
 * Defines six float growth figures per hero, which can therefore hold fractions: the four stats
 * that GDCardQuality also lists, plus armor and resistance.
 */
#pragma once
// A hero's growth per level; tid is the hero.
#include <cstdint>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDCardUpgrade : public GameDataBase {
#define GDCardUpgrade_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(float, endurance)                            \
    PROP(float, power)                                \
    PROP(float, intelligence)                         \
    PROP(float, agility)                              \
    PROP(float, armor)                                \
    PROP(float, resistance)
    GLIM_RECORD(GDCardUpgrade, GameDataBase, GDCardUpgrade_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
