/*
 * Finds the design record and value rows of a user's skill and lets SkillDescription fill the
 * skillExt text for its level.
 */
#include "client/battle/results/SpellUtility.h"

#include <string_view>

#include "dataengine/DataEngineExtentions.h"
#include "model/data/SkillDescription.h"

namespace Model = Zentro::Glimmark::Model;
using Zentro::Glimmark::DataEngine::DataEngineExtentions;

std::string SpellUtility::GetAdditionalDescription(const Model::UserSkill& skill) {
    const Model::Ptr<Model::CardSkill> design = DataEngineExtentions::CardSkill(skill);
    if (!design) return std::string();
    const auto values = DataEngineExtentions::SkillValues(*design);
    return Model::SkillDescription::GetAdditionalDescription(
        design->skillExt(), skill.skillLv(), [&values](std::string_view name) -> const Model::GDSkillValue* {
            // The first row with the placeholder's attribute wins; null says there is none. Null
            // rows are skipped.
            for (const auto& row : *values)
                if (row && row->skillAttribute() == name) return row.get();
            return nullptr;
        });
}
