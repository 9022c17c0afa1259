/*
 * Builds the records from which Member sets up its starting values: FromUserCard for a player's
 * hero, FromEnemy for an enemy of a level. Both look up their design rows first and, when one is
 * missing, log an error and return null, so callers must be ready to leave that unit out. A hero
 * takes ready-made stats and a list of skills, while an enemy scales its card's initial values by
 * the level entry's rates and gets a single attack.
 */
#include "battle/units/MonsterInfo.h"

#include "battle/LogHelper.h"
#include "battle/spells/SpellInfo.h"
#include "dataengine/DataEngineExtentions.h"
#include "model/account/CardDataEx.h"
#include "model/account/ProviderManage.h"
#include "model/account/UserCard.h"
#include "model/game/LevelRecords.h"

namespace Zentro::Glimmark {

using DataEngine::DataEngineExtentions;

Model::Ptr<MonsterInfo> MonsterInfo::FromUserCard(const Model::UserCard& card) {
    const Model::Ptr<Model::CardInfo> info = DataEngineExtentions::CardInfo(card);
    if (!info) {
        LogHelper::Error("Hero {0} left out: no design row.", card.cardId());
        return nullptr;
    }
    const Model::Ptr<Model::CardDataEx> data = Model::ProviderManage::SharedInstance()->CelCardData(&card, true);
    if (!data) {
        LogHelper::Error("Hero {0} left out: no stat row for quality {1}.", card.cardId(), card.qualityId());
        return nullptr;
    }
    auto unit = std::make_shared<MonsterInfo>();
    unit->Id(card.cardId());
    unit->Name(info->cardName());
    unit->Level(card.cardLv());
    unit->Quality(card.qualityId());
    unit->Star(card.star());
    unit->Element(static_cast<Glimmark::Element>(info->vocationId()));

    unit->HP(data->MaxHp());
    unit->DEF(data->Def());
    unit->PhysicsAttack(data->PhysicalAttack());
    unit->PhysicsDefense(data->PhysicalArmor());
    unit->MagicAttack(data->MagicStrength());
    unit->MagicDefense(data->MagicResistance());
    // One critical value serves both physical and magic attacks here; an enemy's card has one for
    // each.
    unit->PhysicsCriticalRate(data->Critical());
    unit->MagicCriticalRate(data->Critical());
    unit->PhysicsHitRate(data->physicsHit());
    unit->MagicHitRate(data->magicHit());
    unit->PhysicsDodgeRate(data->physicsMiss());
    unit->MagicDodgeRate(data->magicMiss());
    unit->PhysicsCriticalDamage(data->physicsCriticalDamage());
    unit->MagicCriticalDamage(data->magicCriticalDamage());
    unit->ComboRate(data->ComboRate());

    // A missing skill list is no failure: the hero is returned without spells, and a Member built
    // from it only waits.
    const auto& skills = card.cardSkills();
    if (!skills) {
        LogHelper::Debug("null skill");
        return unit;
    }
    for (const Model::Ptr<Model::UserSkill>& skill : *skills) {
        // Empty and locked entries are skipped. The rest keep their order, which decides which
        // spell wins when two compete for the same slot in Member.
        if (!skill || !skill->unlock()) continue;
        // A skill without its design row is left out; FromSkill says so.
        if (Model::Ptr<SpellInfo> spell = SpellInfo::FromSkill(*skill)) unit->Spells().push_back(std::move(spell));
    }
    return unit;
}

Model::Ptr<MonsterInfo> MonsterInfo::FromEnemy(const Model::Ptr<Model::LevelData>& levelData) {
    if (!levelData) {
        LogHelper::Error("Enemy left out: no level entry.");
        return nullptr;
    }
    const Model::Ptr<Model::LevelCard> card = DataEngineExtentions::LevelCard(*levelData);
    if (!card) {
        LogHelper::Error("Enemy of level entry {0} left out: no level card {1}.", levelData->tid(),
                         levelData->levelCardId());
        return nullptr;
    }
    auto unit = std::make_shared<MonsterInfo>();
    // The identity comes from the level card, while level, quality and the boss mark come from the
    // level entry, so entries can share one card at different strengths.
    unit->Id(card->tid());
    unit->Name(card->levelCardName());
    unit->ImageId(card->imageId());
    unit->Level(levelData->cardLv());
    unit->Quality(levelData->qualityId());
    unit->IsBoss(levelData->isBoss() > 0);
    unit->Element(static_cast<Glimmark::Element>(card->vocationId()));

    // An initial 500 at a rate of 1.5 gives 750. The attack rate scales physical and magic attack
    // alike, and the defence rate both defences; DEF and ComboRate are not set for an enemy.
    unit->HP(card->initHp() * levelData->hpRate());
    unit->PhysicsAttack(card->initAttack() * levelData->attackRate());
    unit->PhysicsDefense(card->initArmor() * levelData->defenseRate());
    unit->MagicAttack(card->initStrength() * levelData->attackRate());
    unit->MagicDefense(card->initResistance() * levelData->defenseRate());

    // Chances and critical damage are taken from the card as they are, so the level's rates do not
    // change them.
    unit->PhysicsCriticalRate(card->physicsCritical());
    unit->MagicCriticalRate(card->magicCritical());
    unit->PhysicsHitRate(card->physicsHit());
    unit->MagicHitRate(card->magicHit());
    unit->PhysicsDodgeRate(card->physicsMiss());
    unit->MagicDodgeRate(card->magicMiss());
    unit->PhysicsCriticalDamage(card->physicsCriticalDamage());
    unit->MagicCriticalDamage(card->magicCriticalDamage());
    // This is the length of Member's countdown: with 3, the enemy attacks on every third turn.
    unit->WaitingRound(card->shotInterval());

    // This is the enemy's only spell and becomes its default one. Having no unique spell, it
    // charges no energy from gems and gets no kill reward.
    unit->Spells().push_back(SpellInfo::CreateEnemyAttack(static_cast<Glimmark::DamageType>(card->attackType())));
    unit->LevelData(levelData);
    return unit;
}

}  // namespace Zentro::Glimmark
