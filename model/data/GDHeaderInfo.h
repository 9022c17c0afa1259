/*
 * Defines an avatar record that pairs the numbers reachType and reachValue with a name and an
 * image text; the class does not evaluate the pair.
 */
#pragma once
// A player avatar.
#include <cstdint>
#include <string>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDHeaderInfo : public GameDataBase {
#define GDHeaderInfo_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, reachType)                         \
    PROP(int32_t, reachValue)                        \
    PROP(std::string, headerName)                    \
    PROP(std::string, imgUrl)
    GLIM_RECORD(GDHeaderInfo, GameDataBase, GDHeaderInfo_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
