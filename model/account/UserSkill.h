#pragma once
// One skill of an owned hero, and the skill upgrade request built from it.
#include <cstdint>

#include "model/core/ModelBase.h"

namespace Zentro::Glimmark::Model {

class UserSkill : public ModelBase {
// skillId with cardId is the skill's key in a delta; only unlocked skills become battle spells.
#define UserSkill_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, userId)                         \
    PROP(int32_t, cardId)                         \
    PROP(int32_t, skillId)                        \
    PROP(int32_t, skillLv)                        \
    PROP(bool, unlock)
    GLIM_RECORD(UserSkill, ModelBase, UserSkill_PROPERTIES)
};

// A skill upgrade request: the skill and how many levels to raise it.
class UserSkillExt : public UserSkill {
#define UserSkillExt_PROPERTIES(PROP, FIELD, GETTER) PROP(int32_t, upLv)
    GLIM_RECORD(UserSkillExt, UserSkill, UserSkillExt_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
