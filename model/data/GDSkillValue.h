#pragma once
// One numeric attribute of a skill, growing with the skill level.
#include <cstdint>
#include <string>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDSkillValue : public GameDataBase {
#define GDSkillValue_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, skillId)                           \
    PROP(std::string, skillIdentify)                 \
    PROP(std::string, skillAttribute)                \
    PROP(float, initValue)                           \
    PROP(float, stepValue)                           \
    PROP(int32_t, valueType)
    GLIM_RECORD(GDSkillValue, GameDataBase, GDSkillValue_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
