/*
 * Ties a range from beginAbility to endAbility to a qualityType and a taskCount. Whether the two
 * ends belong to the range is left to the code that compares them.
 */
#pragma once
// An ability band of the town hall.
#include <cstdint>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDTownAbility : public GameDataBase {
#define GDTownAbility_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, beginAbility)                       \
    PROP(int32_t, endAbility)                         \
    PROP(int32_t, qualityType)                        \
    PROP(int32_t, taskCount)
    GLIM_RECORD(GDTownAbility, GameDataBase, GDTownAbility_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
