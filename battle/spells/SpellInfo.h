#pragma once
// A spell record: its kind, whom it aims at and its levelled parameters by name. Held by
// Model::Ptr; one record has one buff record, shared by every attack that uses the record.
#include <cstdint>
#include <string>
#include <string_view>

#include "battle/spells/SpellEnums.h"
#include "battle/spells/StepValue.h"
#include "battle/units/Side.h"
#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

namespace Model {
class UserSkill;
}

class BuffInfo;

class SpellInfo {
public:
    SpellInfo() = default;
    SpellInfo(const SpellInfo&) = delete;
    SpellInfo& operator=(const SpellInfo&) = delete;

    // The record of a hero's skill; null (with a log line) when the skill row is missing.
    static Model::Ptr<SpellInfo> FromSkill(const Model::UserSkill& userSkill);
    static Model::Ptr<SpellInfo> CreateEnemyAttack(Glimmark::DamageType damageType);
    // Heals exactly hp hit points, def defence points and the energy given: "X" is 0, so the magic
    // attack plays no part.
    static Model::Ptr<SpellInfo> CreateHealingSpell(float hp, float def, float energy);
    // The parameter at that level, or defaultValue when the map lacks it.
    static float GetAdditionalValue(const StepValueMap& values, std::string_view property, int32_t level,
                                    float defaultValue);

    // The buff record of the "Buff" parameter (its Base truncated to the buff id), made on first
    // use and kept; null without the parameter.
    Model::Ptr<Glimmark::BuffInfo> BuffInfo();

    int32_t Id() const { return id_; }
    void Id(int32_t v) { id_ = v; }
    const std::string& Name() const { return name_; }
    void Name(std::string v) { name_ = std::move(v); }
    // The implementation name that selects the spell class; Name (then stored) while it is empty.
    const std::string& AssemblyType();
    void AssemblyType(std::string v) { assemblyType_ = std::move(v); }
    const std::string& DisplayName() const { return displayName_; }
    void DisplayName(std::string v) { displayName_ = std::move(v); }
    const std::string& Description() const { return description_; }
    void Description(std::string v) { description_ = std::move(v); }
    Glimmark::TriggerType TriggerType() const { return triggerType_; }
    void TriggerType(Glimmark::TriggerType v) { triggerType_ = v; }
    Glimmark::AttackRange AttackRange() const { return attackRange_; }
    void AttackRange(Glimmark::AttackRange v) { attackRange_ = v; }
    Glimmark::SpellType SpellType() const { return spellType_; }
    void SpellType(Glimmark::SpellType v) { spellType_ = v; }
    Glimmark::DamageType DamageType() const { return damageType_; }
    void DamageType(Glimmark::DamageType v) { damageType_ = v; }
    // Relative to the speller: Ally is its own team, Enemy the other.
    Side TargetSide() const { return targetSide_; }
    void TargetSide(Side v) { targetSide_ = v; }
    int32_t CastRound() const { return castRound_; }
    void CastRound(int32_t v) { castRound_ = v; }
    int32_t EnergyNeeded() const { return energyNeeded_; }
    void EnergyNeeded(int32_t v) { energyNeeded_ = v; }
    int32_t Level() const { return level_; }
    void Level(int32_t v) { level_ = v; }
    StepValueMap& AdditionalValues() { return additionalValues_; }
    const StepValueMap& AdditionalValues() const { return additionalValues_; }

private:
    Model::Ptr<Glimmark::BuffInfo> buffInfo_;
    int32_t id_ = 0;
    std::string name_;
    std::string assemblyType_;
    std::string displayName_;
    std::string description_;
    Glimmark::TriggerType triggerType_ = Glimmark::TriggerType::Default;
    Glimmark::AttackRange attackRange_ = Glimmark::AttackRange::One;
    Glimmark::SpellType spellType_ = Glimmark::SpellType::Damage;
    Glimmark::DamageType damageType_ = Glimmark::DamageType::Physics;
    Side targetSide_ = Side::Enemy;
    int32_t castRound_ = 0;
    int32_t energyNeeded_ = 0;
    int32_t level_ = 1;
    StepValueMap additionalValues_;
};

}  // namespace Zentro::Glimmark
