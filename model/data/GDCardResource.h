#pragma once
// Display data of a figure; tid is the hero or non-player character.
#include <cstdint>
#include <string>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDCardResource : public GameDataBase {
#define GDCardResource_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(std::string, cardName)                        \
    PROP(int32_t, orientation)                         \
    PROP(std::string, cardDesc)
    GLIM_RECORD(GDCardResource, GameDataBase, GDCardResource_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
