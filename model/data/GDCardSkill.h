/*
 * Defines a skill record of texts and whole-number codes; the class holds the codes but interprets
 * none of them itself.
 */
#pragma once
// One row per skill; tid is the skill id.
#include <cstdint>
#include <string>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDCardSkill : public GameDataBase {
// Backslashes join the list into one line, so a line comment put after a PROP would swallow every
// field that follows it.
#define GDCardSkill_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(std::string, skillName)                    \
    PROP(std::string, skillDesc)                    \
    PROP(std::string, skillExt)                     \
    PROP(int32_t, skillType)                        \
    PROP(int32_t, triggerNumber)                    \
    PROP(std::string, skillIdentify)                \
    PROP(std::string, skillReflect)                 \
    PROP(int32_t, spellType)                        \
    PROP(int32_t, damageType)                       \
    PROP(int32_t, targetSide)                       \
    PROP(int32_t, attackRange)                      \
    PROP(int32_t, singCount)
    GLIM_RECORD(GDCardSkill, GameDataBase, GDCardSkill_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
