#pragma once
// The skill group of the runtime design data.
#include <cstdint>

#include "model/game/DictionaryBase.h"
#include "model/game/SkillRecords.h"

namespace Zentro::Glimmark::Model {

class SkillDictionary : public DictionaryBase {
public:
    RecordDictionary<CardSkill> CardSkills;
    RecordDictionary<SkillConfig> SkillConfigs;
    RecordDictionary<SkillMap> SkillMaps;
    RecordDictionary<SkillValue> SkillValues;
    RecordDictionary<SkillUpgrade> SkillUpgrades;  // by skillType
    RecordDictionary<SkillBuf> SkillBufs;

    void RegenData(const GameData& gameData, const GameCollection* gameCollection, bool isServer) override;
    void afterLoaded() override;

    // The skill's value rows (the skill's own list), or null for an unknown skill.
    Links<SkillValue> GetSkillValues(int32_t skillId) const;
};

}  // namespace Zentro::Glimmark::Model
