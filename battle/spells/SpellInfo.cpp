/*
 * Builds spell records from three sources: a hero's skill rows, an enemy's plain attack and a
 * built-in heal. What a factory does not set keeps the class default. Parameters go into one map
 * by name, from which the levelled lookups and the buff record are read later. The level and the
 * parameters must be in place before the buff record is first asked for, because it is made once.
 */
#include "battle/spells/SpellInfo.h"

#include "battle/LogHelper.h"
#include "battle/buffs/BuffInfo.h"
#include "battle/units/FloatCast.h"
#include "dataengine/DataEngineExtentions.h"
#include "model/account/UserSkill.h"
#include "model/game/SkillRecords.h"

namespace Zentro::Glimmark {

using DataEngine::DataEngineExtentions;

Model::Ptr<SpellInfo> SpellInfo::FromSkill(const Model::UserSkill& userSkill) {
    const Model::Ptr<Model::CardSkill> skill = DataEngineExtentions::CardSkill(userSkill);
    if (!skill) {
        LogHelper::Error("Skill {0} left out: no design row.", userSkill.skillId());
        return nullptr;
    }
    auto spell = std::make_shared<SpellInfo>();
    spell->Id(skill->tid());
    spell->Name(skill->skillIdentify());
    spell->AssemblyType(skill->skillReflect());
    spell->DisplayName(skill->skillName());
    spell->Description(skill->skillDesc());
    // The four kinds are cast from plain numbers without a range check, so the design rows must
    // follow the enums' numbering: a skillType of 2 becomes Active.
    spell->TriggerType(static_cast<Glimmark::TriggerType>(skill->skillType()));
    spell->AttackRange(static_cast<Glimmark::AttackRange>(skill->attackRange()));
    spell->SpellType(static_cast<Glimmark::SpellType>(skill->spellType()));
    spell->DamageType(static_cast<Glimmark::DamageType>(skill->damageType()));
    // The design side counts from 0 (Ally), the battle's from None.
    spell->TargetSide(static_cast<Side>(static_cast<int64_t>(skill->targetSide()) + 1));
    spell->CastRound(skill->singCount());
    spell->EnergyNeeded(skill->triggerNumber());
    spell->Level(userSkill.skillLv());
    const Model::Links<Model::SkillValue> values = DataEngineExtentions::SkillValues(*skill);
    if (values) {
        for (const Model::Ptr<Model::SkillValue>& value : *values) {
            if (!value) continue;
            spell->AdditionalValues().Set(value->skillAttribute(), StepValue(value->initValue(), value->stepValue()));
        }
    }
    return spell;
}

// Range One, target side Enemy, level 1 and an empty parameter map come from the class defaults.
Model::Ptr<SpellInfo> SpellInfo::CreateEnemyAttack(Glimmark::DamageType damageType) {
    auto spell = std::make_shared<SpellInfo>();
    spell->Name("EnemyAttack");
    spell->TriggerType(Glimmark::TriggerType::Enemy);
    spell->DamageType(damageType);
    return spell;
}

Model::Ptr<SpellInfo> SpellInfo::CreateHealingSpell(float hp, float def, float energy) {
    auto spell = std::make_shared<SpellInfo>();
    spell->Name("Healing");
    spell->TriggerType(Glimmark::TriggerType::None);
    spell->AttackRange(Glimmark::AttackRange::Self);
    spell->SpellType(Glimmark::SpellType::Healing);
    spell->DamageType(Glimmark::DamageType::None);
    spell->TargetSide(Side::Ally);
    // An amount of 0 or less adds no parameter, so (0, 50, 0) stores just HL_DEF and X. The step
    // of 0 keeps an amount the same at every level.
    if (hp > 0.0f) spell->AdditionalValues().Set("HL_HP", StepValue(hp, 0.0f));
    if (def > 0.0f) spell->AdditionalValues().Set("HL_DEF", StepValue(def, 0.0f));
    if (energy > 0.0f) spell->AdditionalValues().Set("HL_Energy", StepValue(energy, 0.0f));
    spell->AdditionalValues().Set("X", StepValue(0.0f, 0.0f));
    return spell;
}

float SpellInfo::GetAdditionalValue(const StepValueMap& values, std::string_view property, int32_t level,
                                    float defaultValue) {
    // A parameter stored as 0 comes back as 0, not as the default, which is what makes the healing
    // record's X count.
    const StepValue* value = values.Find(std::string(property));
    return value ? value->GetValue(level) : defaultValue;
}

Model::Ptr<Glimmark::BuffInfo> SpellInfo::BuffInfo() {
    // Once made, the record is returned even if the level or the "Buff" parameter has changed
    // since.
    if (buffInfo_) return buffInfo_;
    const StepValue* buff = additionalValues_.Find(Glimmark::BuffInfo::BUFF);
    if (!buff) return nullptr;
    buffInfo_ = Glimmark::BuffInfo::CreateBuffInfo(TruncateToInt32(buff->Base()), level_, additionalValues_);
    return buffInfo_;
}

const std::string& SpellInfo::AssemblyType() {
    // After this the stored name stands: renaming the record no longer changes which class it
    // selects.
    if (assemblyType_.empty()) assemblyType_ = name_;
    return assemblyType_;
}

}  // namespace Zentro::Glimmark
