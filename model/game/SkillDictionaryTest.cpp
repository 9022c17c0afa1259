/*
 * Builds skill dictionaries from the shared fixture, from small inline tables and from missing
 * parts, and checks counts, links and lookups of unknown ids. The first two tests go through
 * RegenGameData, so heroes exist when the skill maps are linked. The last one drives RegenData and
 * afterLoaded directly on a standalone dictionary. Comparing pointers shows that records and lists
 * are shared rather than copied.
 */
#include "model/game/SkillDictionary.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "model/core/LitConverter.h"
#include "model/data/DesignTableTesting.h"
#include "model/game/GameData.h"
#include "model/game/GameDataTesting.h"

namespace Zentro::Glimmark::Model {
namespace {

using Testing::Ids;
using Testing::Rows;
using Testing::Tids;

TEST(SkillDictionary, GathersTheFixtureSkills) {
    GameData data;
    const Ptr<GameCollection> collection = Testing::FixtureCollection();
    // A skill without value rows.
    std::erase_if(*collection->Skill()->SkillValues(), [](const auto& row) { return row->skillId() == 5002; });
    // Runs after the erase, so skill 5002 is known but has no values.
    data.RegenGameData(*collection);
    const SkillDictionary& skill = *data.Skill();
    const CardDictionary& card = *data.Card();

    EXPECT_EQ(skill.CardSkills.Count(), 3u);
    EXPECT_EQ(skill.SkillConfigs.Count(), 2u);
    EXPECT_EQ(skill.SkillMaps.Count(), 5u);
    EXPECT_EQ(skill.SkillValues.Count(), 5u);
    EXPECT_EQ(skill.SkillBufs.Count(), 2u);

    // Filed by skill type, not by tid.
    ASSERT_TRUE(skill.SkillUpgrades[1] && skill.SkillUpgrades[2]);
    EXPECT_EQ(skill.SkillUpgrades[1]->tid(), 11);
    EXPECT_EQ(skill.SkillUpgrades[2]->initCoin(), 200);
    // The row with tid 11 sits under key 1, its skillType, so a lookup by 11 finds nothing.
    EXPECT_EQ(skill.SkillUpgrades[11], nullptr);

    EXPECT_EQ(Tids(skill.CardSkills[5001]->SkillConfigs), (std::vector<int32_t>{1}));
    EXPECT_EQ(Tids(skill.CardSkills[5003]->SkillConfigs), (std::vector<int32_t>{2}));
    EXPECT_TRUE(skill.CardSkills[5002]->SkillConfigs->empty());

    // Both sides are pointers: equal means the getter hands out the skill's own list.
    EXPECT_EQ(skill.GetSkillValues(5003), skill.CardSkills[5003]->SkillValues);
    EXPECT_EQ(Tids(skill.GetSkillValues(5003)), (std::vector<int32_t>{2, 3, 6}));
    EXPECT_EQ(skill.GetSkillValues(5001)->at(0), skill.SkillValues[1]);
    // Non-null first, then empty: a known skill without rows differs from an unknown one.
    ASSERT_TRUE(skill.GetSkillValues(5002));
    EXPECT_TRUE(skill.GetSkillValues(5002)->empty());
    EXPECT_EQ(skill.GetSkillValues(1), nullptr);  // a value row's id, not a skill's

    // One shared record per skill; values copied after the map are seen through the hero.
    EXPECT_EQ(Tids(card.CardInfos[1]->CardSkills), (std::vector<int32_t>{5001, 5002}));
    EXPECT_EQ(Tids(card.CardInfos[2]->CardSkills), (std::vector<int32_t>{5002}));
    // The same record in both heroes, so a change made through one hero is seen through the other.
    EXPECT_EQ(card.CardInfos[1]->CardSkills->at(1), skill.CardSkills[5002]);
    EXPECT_EQ(card.CardInfos[2]->CardSkills->at(0), skill.CardSkills[5002]);
    EXPECT_EQ(Tids(card.CardInfos[3]->CardSkills->at(0)->SkillValues), (std::vector<int32_t>{2, 3, 6}));
}

// Dangling rows stay in their own dictionary but reach no skill and no hero. Map rows 2 and 3 fail
// on one side each: 5999 is no skill, 9 is no hero. Rows 4, 1 and 5 are complete and name hero 1.
TEST(SkillDictionary, RowsOfUnknownSkillsOrHeroesAreLinkedNowhere) {
    GameCollection collection;
    collection.Card()->CardInfos(Rows<GDCardInfo>(R"([{"tid":1},{"tid":2}])"));
    collection.Skill()->CardSkills(Rows<GDCardSkill>(R"([{"tid":5001},{"tid":5002}])"));
    collection.Skill()->SkillConfigs(Rows<GDSkillConfig>(R"([{"tid":1,"skillId":5001},{"tid":2,"skillId":5999}])"));
    collection.Skill()->SkillMaps(Rows<GDSkillMap>(R"([
        {"tid":1,"cardId":1,"skillId":5002},
        {"tid":2,"cardId":1,"skillId":5999},
        {"tid":3,"cardId":9,"skillId":5001},
        {"tid":4,"cardId":1,"skillId":5001},
        {"tid":5,"cardId":1,"skillId":5002}])"));
    collection.Skill()->SkillValues(Rows<GDSkillValue>(R"([{"tid":1,"skillId":5999},{"tid":2,"skillId":5002}])"));
    // Both rows have skillType 1, which is the key, so the later one replaces the earlier: one
    // entry remains, with initCoin 20.
    collection.Skill()->SkillUpgrades(Rows<GDSkillUpgrade>(R"([
        {"tid":1,"skillType":1,"initCoin":10},{"tid":2,"skillType":1,"initCoin":20}])"));
    GameData data;
    data.RegenGameData(collection);
    const SkillDictionary& skill = *data.Skill();

    // A map row listed twice gives the skill twice, in map order.
    EXPECT_EQ(Tids(data.Card()->GetCardSkills(1)), (std::vector<int32_t>{5002, 5001, 5002}));
    // No map row names hero 2, yet its list exists.
    EXPECT_TRUE(data.Card()->GetCardSkills(2)->empty());
    EXPECT_EQ(skill.SkillMaps.Count(), 5u);

    // Filed under their own tids, although both rows name the unknown skill 5999.
    EXPECT_TRUE(skill.SkillConfigs[2] && skill.SkillValues[1]);
    EXPECT_EQ(Tids(skill.CardSkills[5001]->SkillConfigs), (std::vector<int32_t>{1}));
    EXPECT_TRUE(skill.CardSkills[5002]->SkillConfigs->empty());
    EXPECT_EQ(Tids(skill.GetSkillValues(5002)), (std::vector<int32_t>{2}));
    EXPECT_TRUE(skill.GetSkillValues(5001)->empty());
    // 5999 occurs only as a reference, never as a skill, hence null and not an empty list.
    EXPECT_EQ(skill.GetSkillValues(5999), nullptr);

    EXPECT_EQ(skill.SkillUpgrades.Count(), 1u);
    EXPECT_EQ(skill.SkillUpgrades[1]->initCoin(), 20);
}

TEST(SkillDictionary, BuildsWithoutHeroesOrWithoutItsPart) {
    GameCollection collection;
    collection.Skill()->CardSkills(Rows<GDCardSkill>(R"([{"tid":5001}])"));
    collection.Skill()->SkillMaps(Rows<GDSkillMap>(R"([{"tid":1,"cardId":1,"skillId":5001}])"));
    // No hero group built yet: the map row links nothing.
    SkillDictionary alone;
    alone.RegenData(GameData(), &collection, false);
    alone.afterLoaded();
    EXPECT_TRUE(alone.SkillMaps[1]);
    // The skill itself is filed without any hero, so its list is there.
    EXPECT_TRUE(alone.GetSkillValues(5001));

    // Removes the skill part, which makes RegenData return before it copies a row.
    collection.Skill(nullptr);
    SkillDictionary empty;
    empty.RegenData(GameData(), &collection, false);
    empty.afterLoaded();
    // A zero sum of sizes means that none of the six dictionaries holds a row.
    EXPECT_EQ(empty.CardSkills.Count() + empty.SkillConfigs.Count() + empty.SkillMaps.Count() +
                  empty.SkillValues.Count() + empty.SkillUpgrades.Count() + empty.SkillBufs.Count(),
              0u);
    EXPECT_EQ(empty.GetSkillValues(5001), nullptr);
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
