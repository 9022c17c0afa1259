/*
 * Holds the settings of one stage as plain columns and adds no logic of its own. levelId names the
 * level the stage belongs to, while the inherited tid identifies the stage, so the two must not be
 * swapped in a lookup.
 */
#pragma once
// One stage of a level; tid is the stage id.
#include <cstdint>
#include <string>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDSubLevel : public GameDataBase {
#define GDSubLevel_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, levelId)                         \
    PROP(int32_t, levelType)                       \
    PROP(int32_t, reqLv)                           \
    PROP(std::string, subName)                     \
    PROP(std::string, subDesc)                     \
    PROP(int32_t, round)                           \
    PROP(int32_t, exp)                             \
    PROP(int32_t, energy)                          \
    PROP(int32_t, cardExp)                         \
    PROP(int32_t, limitTime)
    GLIM_RECORD(GDSubLevel, GameDataBase, GDSubLevel_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
