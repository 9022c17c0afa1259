/*
 * Keeps ckey and cvalue as text beside the skillId they belong to; the class parses nothing, so a
 * number in cvalue reaches the reader as text.
 */
#pragma once
// A configuration entry of a skill.
#include <cstdint>
#include <string>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDSkillConfig : public GameDataBase {
#define GDSkillConfig_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, skillId)                            \
    PROP(std::string, ckey)                           \
    PROP(std::string, cvalue)
    GLIM_RECORD(GDSkillConfig, GameDataBase, GDSkillConfig_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
