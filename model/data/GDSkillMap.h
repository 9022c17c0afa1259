/*
 * Joins a cardId to a skillId by number alone and adds skillType; this class checks neither id
 * against the table it refers to.
 */
#pragma once
// Gives a hero a skill.
#include <cstdint>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDSkillMap : public GameDataBase {
#define GDSkillMap_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, cardId)                          \
    PROP(int32_t, skillId)                         \
    PROP(int32_t, skillType)
    GLIM_RECORD(GDSkillMap, GameDataBase, GDSkillMap_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
