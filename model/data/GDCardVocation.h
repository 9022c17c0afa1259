#pragma once
// Texts of a hero element; only received, stored and copied.
#include <cstdint>
#include <string>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDCardVocation : public GameDataBase {
#define GDCardVocation_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(std::string, vocationName)                    \
    PROP(std::string, vocationDesc)
    GLIM_RECORD(GDCardVocation, GameDataBase, GDCardVocation_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
