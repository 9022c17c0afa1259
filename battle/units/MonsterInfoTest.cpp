/*
 * Checks both MonsterInfo builders against fixture data loaded into the process-wide data manager.
 * SetUp registers that manager, loads the account and then the design tables; the tests build
 * units from cards or level entries and compare the fields. Hero stats are compared with a second
 * run of the stat calculation, while enemy stats are compared with fixed values. Some tests edit
 * live records, so TearDown has to empty the tables and the account again.
 */
#include "battle/units/MonsterInfo.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "battle/spells/SpellInfo.h"
#include "dataengine/DataManage.h"
#include "model/account/AccData.h"
#include "model/account/CardDataEx.h"
#include "model/account/ProviderManage.h"
#include "model/core/LitConverter.h"
#include "model/data/DesignTableTesting.h"
#include "model/game/GameDataTesting.h"
#include "model/game/LevelRecords.h"

// The fixture rows named here are described in testdata/README.md.
namespace Zentro::Glimmark {
namespace {

using Model::Ptr;

class MonsterInfoFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto* pm = Model::ProviderManage::SharedInstance();
        savedData_ = pm->DataManage();
        // The hero's stats are computed through the registered data manager.
        pm->DataManage(&dm());
        std::ifstream in(std::string(GLIM_TESTDATA) + "/account/account.json");
        std::stringstream text;
        text << in.rdbuf();
        // The parsed account lives in a temporary that lasts only to the end of this statement, so
        // the raw pointer is good for this call alone.
        dm().AccInfo()->UpdateAccInfo(
            Model::LitConverter::ToSimplifyObject<Ptr<Model::AccData>>(text.str(), true).get());
        dm().GameInfo()->RegenGameData(*Model::Testing::FixtureCollection());
    }
    void TearDown() override {
        dm().GameInfo()->RegenGameData(Model::GameCollection());
        dm().AccInfo()->ClearData();
        Model::ProviderManage::SharedInstance()->DataManage(savedData_);
    }

    static DataEngine::DataManage& dm() { return DataEngine::DataManage::SharedInstance(); }
    // Finds the first account card with this card id, or null. It hands out the account's own
    // record, so a test that edits it changes what the next Hero call returns.
    static Ptr<Model::UserCard> Hero(int32_t cardId) {
        for (const Ptr<Model::UserCard>& card : *dm().AccInfo()->UserCards())
            if (card->cardId() == cardId) return card;
        return nullptr;
    }
    // Gives the entry the loaded tables hold, not a copy, which lets a test change its fields
    // before building from it.
    static Ptr<Model::LevelData> Entry(int32_t tid) { return dm().GameInfo()->Level()->LevelDatas[tid]; }

private:
    Model::IDataManage* savedData_ = nullptr;
};

TEST_F(MonsterInfoFixture, AHeroTakesItsComputedStatsAndUnlockedSkills) {
    const Ptr<Model::UserCard> card = Hero(1);
    ASSERT_TRUE(card);
    const Ptr<Model::CardDataEx> stats = Model::ProviderManage::SharedInstance()->CelCardData(card.get(), true);
    ASSERT_TRUE(stats);
    const Ptr<MonsterInfo> unit = MonsterInfo::FromUserCard(*card);
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->Id(), 1);
    EXPECT_EQ(unit->ImageId(), 1);
    EXPECT_EQ(unit->Name(), "Ember");
    EXPECT_EQ(unit->Level(), 5);
    EXPECT_EQ(unit->Star(), 1);
    EXPECT_EQ(unit->Quality(), card->qualityId());
    EXPECT_EQ(unit->Element(), Element::Light);
    EXPECT_EQ(unit->WaitingRound(), 1);
    EXPECT_FALSE(unit->IsStriker());
    EXPECT_GT(unit->HP(), 0);
    // Equipment counts: the robe's hit points are in.
    EXPECT_FLOAT_EQ(unit->HP(), stats->MaxHp());
    EXPECT_FLOAT_EQ(unit->DEF(), stats->Def());
    EXPECT_FLOAT_EQ(unit->PhysicsAttack(), stats->PhysicalAttack());
    EXPECT_FLOAT_EQ(unit->PhysicsDefense(), stats->PhysicalArmor());
    EXPECT_FLOAT_EQ(unit->MagicAttack(), stats->MagicStrength());
    EXPECT_FLOAT_EQ(unit->MagicDefense(), stats->MagicResistance());
    EXPECT_FLOAT_EQ(unit->PhysicsCriticalRate(), stats->Critical());
    // One critical stat feeds both the physical and the magic rate.
    EXPECT_FLOAT_EQ(unit->MagicCriticalRate(), stats->Critical());
    EXPECT_FLOAT_EQ(unit->PhysicsHitRate(), stats->physicsHit());
    EXPECT_FLOAT_EQ(unit->MagicDodgeRate(), stats->magicMiss());
    EXPECT_FLOAT_EQ(unit->PhysicsCriticalDamage(), 2);
    // Differs from the field's default of 2, so the hero builder has to set it.
    EXPECT_FLOAT_EQ(unit->MagicCriticalDamage(), 1.5f);

    ASSERT_EQ(unit->Spells().size(), 2u);
    const SpellInfo& mend = *unit->Spells()[0];
    EXPECT_EQ(mend.Id(), 5001);
    EXPECT_EQ(mend.Name(), "Heal");
    EXPECT_EQ(mend.DisplayName(), "Mend");
    EXPECT_EQ(unit->Spells()[0]->AssemblyType(), "HealSpell");
    EXPECT_EQ(mend.TriggerType(), TriggerType::Active);
    EXPECT_EQ(mend.SpellType(), SpellType::Healing);
    // The tables store an ally skill as 0 and the battle side is that plus 1, which gives Ally, 1;
    // the enemy skill below goes from 1 to 2 in the same way.
    EXPECT_EQ(mend.TargetSide(), Side::Ally);
    EXPECT_EQ(mend.EnergyNeeded(), 5);
    EXPECT_EQ(mend.Level(), 1);
    EXPECT_FLOAT_EQ(SpellInfo::GetAdditionalValue(mend.AdditionalValues(), "Heal", mend.Level(), 0), 112.5f);
    const SpellInfo& slash = *unit->Spells()[1];
    EXPECT_EQ(slash.Name(), "Hit");
    EXPECT_EQ(slash.TriggerType(), TriggerType::Default);
    EXPECT_EQ(slash.DamageType(), DamageType::Physics);
    EXPECT_EQ(slash.TargetSide(), Side::Enemy);
}

// A skill left out moves the ones behind it up: with the first locked, Hit goes from index 1 to
// index 0.
TEST_F(MonsterInfoFixture, LockedSkillsAndAMissingSkillListGiveNoSpells) {
    const Ptr<Model::UserCard> card = Hero(1);
    (*card->cardSkills())[0]->unlock(false);
    const Ptr<MonsterInfo> unit = MonsterInfo::FromUserCard(*card);
    ASSERT_EQ(unit->Spells().size(), 1u);
    EXPECT_EQ(unit->Spells()[0]->Name(), "Hit");

    // A hero whose account record lists no skills.
    Hero(2)->cardSkills(nullptr);
    const Ptr<MonsterInfo> bare = MonsterInfo::FromUserCard(*Hero(2));
    // A missing skill list still gives a unit, unlike missing design rows, which give null.
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->Name(), "Moss");
    EXPECT_TRUE(bare->Spells().empty());
}

// Both added rows name Damage, and at level 1 a row is worth its initial value plus one step. The
// first would give 10 + 1 = 11 and the second gives 30 + 2 = 32, so 32 shows that the later row
// replaced the earlier one.
TEST_F(MonsterInfoFixture, ALaterSkillValueOfTheSameNameWins) {
    const Ptr<Model::GameCollection> collection = Model::Testing::FixtureCollection();
    // The skill's own rows go, so only the two below name its values.
    std::erase_if(*collection->Skill()->SkillValues(), [](const auto& row) { return row->skillId() == 5002; });
    const auto rows = Model::Testing::Rows<Model::GDSkillValue>(
        R"([{"tid":10,"skillId":5002,"skillAttribute":"Damage","initValue":10,"stepValue":1},)"
        R"({"tid":11,"skillId":5002,"skillAttribute":"Damage","initValue":30,"stepValue":2}])");
    collection->Skill()->SkillValues()->insert(collection->Skill()->SkillValues()->end(), rows->begin(), rows->end());
    // Has to come after the edits and before the hero is built, because the builder reads the
    // loaded tables.
    dm().GameInfo()->RegenGameData(*collection);
    const Ptr<MonsterInfo> unit = MonsterInfo::FromUserCard(*Hero(1));
    const SpellInfo& slash = *unit->Spells()[1];
    ASSERT_EQ(slash.AdditionalValues().Count(), 1u);
    EXPECT_FLOAT_EQ(SpellInfo::GetAdditionalValue(slash.AdditionalValues(), "Damage", 1, 0), 32);
}

TEST_F(MonsterInfoFixture, AHeroWithoutItsRowsIsLeftOut) {
    // The second argument is the card id; the tables lack the rows for card 4.
    Model::UserCard unknown(7, 4);
    unknown.qualityId(1);
    EXPECT_EQ(MonsterInfo::FromUserCard(unknown), nullptr);
}

TEST_F(MonsterInfoFixture, AnEnemyIsItsLevelCardScaledByTheEntry) {
    const Ptr<MonsterInfo> ogre = MonsterInfo::FromEnemy(Entry(3));
    ASSERT_TRUE(ogre);
    // The id is the level card's, 2, not the entry's, 3.
    EXPECT_EQ(ogre->Id(), 2);
    EXPECT_EQ(ogre->Name(), "Ogre");
    EXPECT_EQ(ogre->ImageId(), 3);
    EXPECT_TRUE(ogre->IsBoss());
    // The entry scales its card: 1.5 times the card's 3000 points.
    EXPECT_FLOAT_EQ(ogre->HP(), 4500);
    EXPECT_FLOAT_EQ(ogre->PhysicsAttack(), 240);
    EXPECT_FLOAT_EQ(ogre->PhysicsDefense(), 55);
    EXPECT_FLOAT_EQ(ogre->MagicAttack(), 72);
    EXPECT_FLOAT_EQ(ogre->MagicDefense(), 33);
    // Defence points, stars and combo rate stay at 0 for this enemy.
    EXPECT_EQ(ogre->DEF(), 0);
    EXPECT_EQ(ogre->Star(), 0);
    EXPECT_EQ(ogre->ComboRate(), 0);
    EXPECT_EQ(ogre->LevelData(), Entry(3));
    ASSERT_EQ(ogre->Spells().size(), 1u);
    EXPECT_EQ(ogre->Spells()[0]->Name(), "EnemyAttack");
    EXPECT_EQ(ogre->Spells()[0]->TriggerType(), TriggerType::Enemy);

    // Any positive isBoss makes a boss; a card without a picture shows its own id.
    EXPECT_TRUE(MonsterInfo::FromEnemy(Entry(4))->IsBoss());
    EXPECT_FALSE(MonsterInfo::FromEnemy(Entry(1))->IsBoss());
    dm().GameInfo()->Level()->LevelCards[1]->imageId(0);
    EXPECT_EQ(MonsterInfo::FromEnemy(Entry(1))->ImageId(), 1);
}

TEST_F(MonsterInfoFixture, AnEnemyWithoutItsLevelCardIsLeftOut) {
    const Ptr<Model::LevelData> entry = Entry(1);
    // No level card has id 9, so the lookup fails although the entry itself is there.
    entry->levelCardId(9);
    EXPECT_EQ(MonsterInfo::FromEnemy(entry), nullptr);
    EXPECT_EQ(MonsterInfo::FromEnemy(nullptr), nullptr);
}

}  // namespace
}  // namespace Zentro::Glimmark
