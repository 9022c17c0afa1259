/*
 * Carries a battle unit's numbers as plain values: the setters store what they are given without a
 * range check. A static builder makes the unit from a hero's card or a level entry, and the caller
 * then adds what is set from outside, such as the striker flag or the index. Team sums HP and DEF
 * over its members to size the shared pools, and Movement takes its waiting countdown from here.
 * The points left during a battle are kept in the pools, not in these fields.
 */
#pragma once
// The design numbers of one battle unit, from a player's hero or from a level's enemy entry.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/units/Element.h"
#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

namespace Model {
class LevelData;
class UserCard;
}  // namespace Model

class SpellInfo;

class MonsterInfo {
public:
    // Null when the design rows the unit needs are missing (a log line says which); the caller
    // leaves such a unit out. A friend's hero is one of these with IsStriker set by the caller.
    static Model::Ptr<MonsterInfo> FromUserCard(const Model::UserCard& card);
    static Model::Ptr<MonsterInfo> FromEnemy(const Model::Ptr<Model::LevelData>& levelData);

    // The stored picture id, or Id while none is stored.
    int32_t ImageId() const { return imageId_ > 0 ? imageId_ : id_; }
    // Zero or less switches ImageId() back to the fallback: with id 1 and a stored picture of 0,
    // it returns 1.
    void ImageId(int32_t v) { imageId_ = v; }
    int32_t Id() const { return id_; }
    void Id(int32_t v) { id_ = v; }
    const std::string& Name() const { return name_; }
    void Name(std::string v) { name_ = std::move(v); }
    int32_t Quality() const { return quality_; }
    void Quality(int32_t v) { quality_ = v; }
    int32_t Level() const { return level_; }
    void Level(int32_t v) { level_ = v; }
    int32_t Star() const { return star_; }
    void Star(int32_t v) { star_ = v; }
    bool IsBoss() const { return isBoss_; }
    void IsBoss(bool v) { isBoss_ = v; }
    bool IsStriker() const { return isStriker_; }
    void IsStriker(bool v) { isStriker_ = v; }

    float HP() const { return hp_; }
    // Does not reach a team's pool by itself: Team::RefreshHP has to run again to sum the new
    // number into the maximum.
    void HP(float v) { hp_ = v; }
    // Goes into a union team's shared defence pool; PhysicsDefense and MagicDefense are separate
    // numbers that the pool does not count.
    float DEF() const { return def_; }
    void DEF(float v) { def_ = v; }
    float PhysicsAttack() const { return physicsAttack_; }
    void PhysicsAttack(float v) { physicsAttack_ = v; }
    float PhysicsDefense() const { return physicsDefense_; }
    void PhysicsDefense(float v) { physicsDefense_ = v; }
    float MagicAttack() const { return magicAttack_; }
    void MagicAttack(float v) { magicAttack_ = v; }
    float MagicDefense() const { return magicDefense_; }
    void MagicDefense(float v) { magicDefense_ = v; }
    float PhysicsCriticalRate() const { return physicsCriticalRate_; }
    void PhysicsCriticalRate(float v) { physicsCriticalRate_ = v; }
    float MagicCriticalRate() const { return magicCriticalRate_; }
    void MagicCriticalRate(float v) { magicCriticalRate_ = v; }
    float PhysicsHitRate() const { return physicsHitRate_; }
    void PhysicsHitRate(float v) { physicsHitRate_ = v; }
    float MagicHitRate() const { return magicHitRate_; }
    void MagicHitRate(float v) { magicHitRate_ = v; }
    float PhysicsDodgeRate() const { return physicsDodgeRate_; }
    void PhysicsDodgeRate(float v) { physicsDodgeRate_ = v; }
    float MagicDodgeRate() const { return magicDodgeRate_; }
    void MagicDodgeRate(float v) { magicDodgeRate_ = v; }
    float PhysicsCriticalDamage() const { return physicsCriticalDamage_; }
    void PhysicsCriticalDamage(float v) { physicsCriticalDamage_ = v; }
    float MagicCriticalDamage() const { return magicCriticalDamage_; }
    void MagicCriticalDamage(float v) { magicCriticalDamage_ = v; }
    int32_t WaitingRound() const { return waitingRound_; }
    // Used unchanged as the countdown of a waiting movement, so 3 makes the member start from 3.
    void WaitingRound(int32_t v) { waitingRound_ = v; }
    float ComboRate() const { return comboRate_; }
    void ComboRate(float v) { comboRate_ = v; }
    // This method hides the enum's name inside the class, so the type has to be written as
    // Glimmark::Element here.
    Glimmark::Element Element() const { return element_; }
    void Element(Glimmark::Element v) { element_ = v; }

    // Returns the list itself, so changes made through it change this unit.
    std::vector<Model::Ptr<SpellInfo>>& Spells() { return spells_; }
    const std::vector<Model::Ptr<SpellInfo>>& Spells() const { return spells_; }
    // The enemy's level entry; null for a hero.
    const Model::Ptr<Model::LevelData>& LevelData() const { return levelData_; }
    void LevelData(Model::Ptr<Model::LevelData> v) { levelData_ = std::move(v); }
    // The enemy's place within its level entry, set by the stage builder.
    int32_t Index() const { return index_; }
    // Counts the copies of one entry from 0, so it repeats across a stage: entries of one and two
    // cards give 0, 0 and 1.
    void Index(int32_t v) { index_ = v; }

private:
    int32_t imageId_ = 0;
    int32_t id_ = 0;
    std::string name_;
    int32_t quality_ = 0;
    int32_t level_ = 1;
    int32_t star_ = 0;
    bool isBoss_ = false;
    bool isStriker_ = false;
    float hp_ = 0.0f;
    float def_ = 0.0f;
    float physicsAttack_ = 0.0f;
    float physicsDefense_ = 0.0f;
    float magicAttack_ = 0.0f;
    float magicDefense_ = 0.0f;
    float physicsCriticalRate_ = 0.0f;
    float magicCriticalRate_ = 0.0f;
    float physicsHitRate_ = 1.0f;
    float magicHitRate_ = 1.0f;
    float physicsDodgeRate_ = 0.0f;
    float magicDodgeRate_ = 0.0f;
    float physicsCriticalDamage_ = 2.0f;
    float magicCriticalDamage_ = 2.0f;
    int32_t waitingRound_ = 1;
    float comboRate_ = 0.0f;
    Glimmark::Element element_{};
    std::vector<Model::Ptr<SpellInfo>> spells_;
    // Shares ownership, so the record outlives a reload of the game data for as long as the unit
    // does.
    Model::Ptr<Model::LevelData> levelData_;
    int32_t index_ = 0;
};

}  // namespace Zentro::Glimmark
