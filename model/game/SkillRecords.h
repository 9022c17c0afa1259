/*
 * Gives the skill tables their runtime classes: five add nothing to their design record, while
 * CardSkill adds two lists that SkillDictionary::RegenData fills as it copies the rows.
 */
#pragma once
// Runtime records of the skill group.
#include "model/data/GDCardSkill.h"
#include "model/data/GDSkillBuf.h"
#include "model/data/GDSkillConfig.h"
#include "model/data/GDSkillMap.h"
#include "model/data/GDSkillUpgrade.h"
#include "model/data/GDSkillValue.h"
#include "model/game/RuntimeRecord.h"

namespace Zentro::Glimmark::Model {

GLIM_RUNTIME_RECORD(SkillConfig, GDSkillConfig);
GLIM_RUNTIME_RECORD(SkillMap, GDSkillMap);
GLIM_RUNTIME_RECORD(SkillValue, GDSkillValue);
GLIM_RUNTIME_RECORD(SkillUpgrade, GDSkillUpgrade);
GLIM_RUNTIME_RECORD(SkillBuf, GDSkillBuf);

// A skill with its value and configuration rows.
class CardSkill : public GDCardSkill {
    GLIM_RECORD(CardSkill, GDCardSkill, GLIM_RUNTIME_PROPERTIES_)

public:
    // Starts as an empty list, not null, so that linking can push rows without a check.
    Links<SkillValue> SkillValues = NewLinks<SkillValue>();
    Links<SkillConfig> SkillConfigs = NewLinks<SkillConfig>();
};

}  // namespace Zentro::Glimmark::Model
