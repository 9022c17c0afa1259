#pragma once
// One row per item type; only stored.
#include <string>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDItemType : public GameDataBase {
#define GDItemType_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(std::string, typeName)                    \
    PROP(std::string, subTypeName)
    GLIM_RECORD(GDItemType, GameDataBase, GDItemType_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
