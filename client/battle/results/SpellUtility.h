#pragma once
// A hero skill's level-dependent extra text, read from the design data: for the spell pop-up and
// the hero screens' spell tooltip.
#include <string>

#include "model/account/UserSkill.h"

class SpellUtility {
public:
    // The skill's skillExt with its placeholders filled for the skill's level; empty for a skill
    // of level 0 or less, without extra text, or without a design record.
    static std::string GetAdditionalDescription(const Zentro::Glimmark::Model::UserSkill& skill);
};
