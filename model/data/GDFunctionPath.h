#pragma once
// A game function with its opening level; the row's id is the function type.
#include <cstdint>
#include <string>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDFunctionPath : public GameDataBase {
#define GDFunctionPath_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, reqLv)                               \
    PROP(std::string, funcName)                        \
    PROP(std::string, funcPath)                        \
    PROP(int32_t, vip)                                 \
    PROP(int32_t, isShow)                              \
    PROP(std::string, imgUrl)
    GLIM_RECORD(GDFunctionPath, GameDataBase, GDFunctionPath_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
