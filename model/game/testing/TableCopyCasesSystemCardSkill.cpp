/*
 * Appends a copy case for the tables of the System, Card and Skill groups, keeping what the
 * caller's list already holds.
 */
#include "model/game/CardDictionary.h"
#include "model/game/SkillDictionary.h"
#include "model/game/SystemDictionary.h"
#include "model/game/testing/TableCopyCase.h"

namespace Zentro::Glimmark::Model::Testing {

void AddSystemCardSkillCases(const GameCollection& collection, std::vector<TableCopyCase>& cases) {
    // One name serves the dictionary member, the collection accessor and the case's label, so it
    // must match in both classes. The types are deduced from them: UpgradeExps gives UpgradeExp
    // from the dictionary and GDUpgradeExp from the collection.
    GLIM_TABLE_COPY_CASE(System, SystemConfigs)
    GLIM_TABLE_COPY_CASE(System, UpgradeExps)
    GLIM_TABLE_COPY_CASE(System, ErrorPaths)
    GLIM_TABLE_COPY_CASE(System, ShopConfigs)
    GLIM_TABLE_COPY_CASE(System, HeaderInfos)
    GLIM_TABLE_COPY_CASE(System, FunctionPaths)
    GLIM_TABLE_COPY_CASE(Card, CardInfos)
    GLIM_TABLE_COPY_CASE(Card, CardDatas)
    GLIM_TABLE_COPY_CASE(Card, CardQualitys)
    GLIM_TABLE_COPY_CASE(Card, CardStars)
    GLIM_TABLE_COPY_CASE(Card, CardVocations)
    GLIM_TABLE_COPY_CASE(Card, CardUpgrades)
    GLIM_TABLE_COPY_CASE(Card, CardFeatures)
    GLIM_TABLE_COPY_CASE(Card, CardResources)
    GLIM_TABLE_COPY_CASE(Skill, CardSkills)
    GLIM_TABLE_COPY_CASE(Skill, SkillConfigs)
    GLIM_TABLE_COPY_CASE(Skill, SkillMaps)
    GLIM_TABLE_COPY_CASE(Skill, SkillValues)
    GLIM_TABLE_COPY_CASE(Skill, SkillUpgrades)
    GLIM_TABLE_COPY_CASE(Skill, SkillBufs)
}

}  // namespace Zentro::Glimmark::Model::Testing
