/*
 * Defines the record of a hero quality as one field list: two texts and a 64-bit colour, then
 * whole-number settings, then four float stats.
 */
#pragma once
// One row per quality grade of heroes; tid is the quality, counted from 1.
#include <cstdint>
#include <string>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDCardQuality : public GameDataBase {
// The macro ends at agility, the first line without a backslash; to append a field, agility must
// get a backslash first.
#define GDCardQuality_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(std::string, qualityName)                    \
    PROP(std::string, qualityDesc)                    \
    PROP(int64_t, qualityColor)                       \
    PROP(int32_t, updateCoin)                         \
    PROP(int32_t, itemQuality)                        \
    PROP(int32_t, reqLv)                              \
    PROP(float, endurance)                            \
    PROP(float, power)                                \
    PROP(float, intelligence)                         \
    PROP(float, agility)
    GLIM_RECORD(GDCardQuality, GameDataBase, GDCardQuality_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
