/*
 * Copies the skill tables into dictionaries and links rows across them: configurations and values
 * go into their skill's lists, skills into the lists of the heroes that map rows name. CardSkills
 * has to be filled before the linking steps, because they look skills up in it.
 */
#include "model/game/SkillDictionary.h"

#include "model/game/GameData.h"

namespace Zentro::Glimmark::Model {

void SkillDictionary::RegenData(const GameData& gameData, const GameCollection* gameCollection, bool) {
    const SkillCollection* c = gameCollection ? gameCollection->Skill().get() : nullptr;
    if (!c) return;
    CopyDictonary(c->CardSkills(), CardSkills);
    CopyDictonary(c->SkillBufs(), SkillBufs);
    // A row with an unknown skillId is still filed here, but linked to no skill.
    CopyDictonary(c->SkillConfigs(), SkillConfigs, [this](const Ptr<SkillConfig>& row) {
        if (Ptr<CardSkill> skill = CardSkills[row->skillId()]) skill->SkillConfigs->push_back(row);
    });
    // The heroes are built before this group; each mapped hero shares the one skill record.
    const CardDictionary* card = gameData.Card().get();
    CopyDictonary(c->SkillMaps(), SkillMaps, [this, card](const Ptr<SkillMap>& row) {
        Ptr<CardSkill> skill = CardSkills[row->skillId()];
        Ptr<CardInfo> hero = card ? card->CardInfos[row->cardId()] : nullptr;
        if (skill && hero) hero->CardSkills->push_back(skill);
    });
    // Pushed in row order, so a skill lists its values as the table does.
    CopyDictonary(c->SkillValues(), SkillValues, [this](const Ptr<SkillValue>& row) {
        if (Ptr<CardSkill> skill = CardSkills[row->skillId()]) skill->SkillValues->push_back(row);
    });
    CopyDictonary(c->SkillUpgrades(), SkillUpgrades);
}

void SkillDictionary::afterLoaded() {
    AfterLoaded(CardSkills);
    AfterLoaded(SkillConfigs);
    AfterLoaded(SkillMaps);
    AfterLoaded(SkillValues);
    AfterLoaded(SkillUpgrades);
    AfterLoaded(SkillBufs);
}

Links<SkillValue> SkillDictionary::GetSkillValues(int32_t skillId) const {
    Ptr<CardSkill> skill = CardSkills[skillId];
    // A known skill without rows gives an empty list, not null.
    return skill ? skill->SkillValues : nullptr;
}

}  // namespace Zentro::Glimmark::Model
