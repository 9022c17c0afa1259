#pragma once
// A buff that spells attach; tid is the buff id.
#include <cstdint>
#include <string>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDSkillBuf : public GameDataBase {
#define GDSkillBuf_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, imageId)                         \
    PROP(std::string, bufIdentify)                 \
    PROP(std::string, reflect)                     \
    PROP(std::string, bufName)                     \
    PROP(int32_t, canTrigger)                      \
    PROP(int32_t, overlyType)
    GLIM_RECORD(GDSkillBuf, GameDataBase, GDSkillBuf_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
