#pragma once
// The message and handling of one failure; the row's id is the error code.
#include <cstdint>
#include <string>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDErrorPath : public GameDataBase {
#define GDErrorPath_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, msgType)                          \
    PROP(std::string, errDesc)                      \
    PROP(std::string, errPath)
    GLIM_RECORD(GDErrorPath, GameDataBase, GDErrorPath_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
