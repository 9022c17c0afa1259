/*
 * Tests the hero group at three levels: linked by a full build of the shared fixture, built alone
 * from small tables, and with item lists set by hand. Build runs RegenData without afterLoaded, so
 * lists from it are not yet sorted. The CardItems fixture fills the item side of hero 1 as an item
 * group would, then calls afterLoaded, and its tests rely on that order. Many checks compare
 * pointers rather than contents, because lookups promise either the hero's own list or a new one.
 */
#include "model/game/CardDictionary.h"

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

// Sets the four values that sorting and the wear rules read. The default level of 1 keeps an item
// from being refused by level in the cases below.
Ptr<ItemInfo> Item(int32_t tid, int32_t part, int32_t quality, int32_t reqCardLv = 1) {
    auto item = std::make_shared<ItemInfo>();
    item->tid(tid);
    item->itemTypeId(part);
    item->qualityType(quality);
    item->reqCardLv(reqCardLv);
    return item;
}

Ptr<QualityEvolution> Material(int32_t tid, int32_t quality) {
    auto row = std::make_shared<QualityEvolution>();
    row->tid(tid);
    row->qualityId(quality);
    return row;
}

// Runs this group alone with an empty GameData, so links made by other groups, such as skills and
// items, are absent from the result.
CardDictionary Build(const GameCollection& collection) {
    CardDictionary card;
    card.RegenData(GameData(), &collection, false);
    return card;
}

// ---- the shared fixture

TEST(CardDictionary, LinksTheFixtureHeroes) {
    GameData data;
    // Builds every group, which is why the skill links can be checked at the end of this test.
    data.RegenGameData(*Testing::FixtureCollection());
    const CardDictionary& card = *data.Card();

    EXPECT_EQ(card.CardInfos.Count(), 3u);
    EXPECT_EQ(card.CardDatas.Count(), 6u);
    EXPECT_EQ(card.CardQualitys.Count(), 3u);
    EXPECT_EQ(card.CardStars.Count(), 5u);
    EXPECT_EQ(card.CardVocations.Count(), 3u);  // the merge drops the deleted row 4
    EXPECT_EQ(card.CardUpgrades.Count(), 3u);
    EXPECT_EQ(card.CardFeatures.Count(), 3u);
    // Resource 900 has no hero among the three, yet it stays in its table.
    EXPECT_EQ(Tids(card.CardResources.List()), (std::vector<int32_t>{1, 2, 3, 900}));

    Ptr<CardInfo> ember = card.CardInfos[1];
    ASSERT_TRUE(ember);
    EXPECT_EQ(ember->cardName(), "Ember");
    EXPECT_EQ(Tids(ember->CardDatas), (std::vector<int32_t>{101, 102}));
    // Compares pointers: the hero must hold the very record filed in the dictionary, not a copy
    // with equal values.
    EXPECT_EQ(ember->CardDatas->front(), card.CardDatas[101]);
    ASSERT_TRUE(ember->CardUpgrade);
    EXPECT_EQ(ember->CardUpgrade, card.CardUpgrades[1]);
    EXPECT_FLOAT_EQ(ember->CardUpgrade->endurance(), 2);
    EXPECT_EQ(Tids(ember->CardFeatures), (std::vector<int32_t>{80001, 80002}));
    EXPECT_EQ(ember->CardFeatures->front(), card.CardFeatures[80001]);
    EXPECT_EQ(Tids(card.CardInfos[2]->CardFeatures), (std::vector<int32_t>{80002}));
    EXPECT_TRUE(card.CardInfos[3]->CardFeatures->empty());

    // Stat rows by quality; the quality-1 row is the one the stat formulas read.
    ASSERT_TRUE(card.GetCardDatas(1, 1));
    EXPECT_EQ(card.GetCardDatas(1, 1)->tid(), 101);
    EXPECT_FLOAT_EQ(card.GetCardDatas(1, 1)->initHp(), 500);
    EXPECT_EQ(card.GetCardDatas(2, 2)->tid(), 202);
    EXPECT_EQ(card.GetCardDatas(1, 3), nullptr);
    EXPECT_EQ(card.GetCardDatas(4, 1), nullptr);

    // The skill group hangs its shared skill records on the heroes, in map order.
    EXPECT_EQ(card.GetCardSkills(1), ember->CardSkills);
    EXPECT_EQ(Tids(card.GetCardSkills(1)), (std::vector<int32_t>{5001, 5002}));
    // Heroes 1 and 2 share one skill record, second in the list of the first and first in the list
    // of the other.
    EXPECT_EQ(card.GetCardSkills(1)->at(1), card.GetCardSkills(2)->at(0));
    EXPECT_EQ(card.GetCardSkills(4), nullptr);
}

// ---- the hero's own tables, on small collections

TEST(CardDictionary, FeaturesAreTheIdsOfTheCommaListInTableOrder) {
    GameCollection collection;
    collection.Card()->CardInfos(Rows<GDCardInfo>(R"([
        {"tid":1,"features":"80012,80003"},
        {"tid":2,"features":" 80003 ,x,,80003,"},
        {"tid":3,"features":""},
        {"tid":4},
        {"tid":5,"features":"8000"}])"));
    // Ids that a substring test would also find in hero 1's text: 800, 8001, 80012's prefix 8001.
    collection.Card()->CardFeatures(Rows<GDCardFeature>(R"([
        {"tid":80003},{"tid":800},{"tid":80012},{"tid":8001},{"tid":80001}])"));
    CardDictionary card = Build(collection);

    // The text names 80012 first, but the table has 80003 before it, so the result follows the
    // table. The ids 800 and 8001 are left out because whole ids are compared.
    EXPECT_EQ(Tids(card.CardInfos[1]->CardFeatures), (std::vector<int32_t>{80003, 80012}));
    EXPECT_EQ(card.CardInfos[1]->CardFeatures->at(0), card.CardFeatures[80003]);
    // Blanks around an id are accepted, the x and the empty entries give no feature, and the
    // repeated 80003 appears once.
    EXPECT_EQ(Tids(card.CardInfos[2]->CardFeatures), (std::vector<int32_t>{80003}));
    EXPECT_TRUE(card.CardInfos[3]->CardFeatures->empty());
    EXPECT_TRUE(card.CardInfos[4]->CardFeatures->empty());
    EXPECT_TRUE(card.CardInfos[5]->CardFeatures->empty());
}

TEST(CardDictionary, RowsOfUnknownHeroesStayInTheirOwnTables) {
    GameCollection collection;
    collection.Card()->CardInfos(Rows<GDCardInfo>(R"([{"tid":1},{"tid":2}])"));
    collection.Card()->CardDatas(Rows<GDCardData>(R"([
        {"tid":101,"cardId":1,"qualityId":1,"power":1},
        {"tid":901,"cardId":9,"qualityId":1},
        {"tid":101,"cardId":1,"qualityId":1,"power":2}])"));
    collection.Card()->CardUpgrades(Rows<GDCardUpgrade>(R"([{"tid":1},{"tid":9}])"));
    CardDictionary card = Build(collection);

    // The later row of a tid is the one filed; the hero keeps both in download order.
    EXPECT_FLOAT_EQ(card.CardDatas[101]->power(), 2);
    ASSERT_EQ(card.CardInfos[1]->CardDatas->size(), 2u);
    EXPECT_FLOAT_EQ(card.CardInfos[1]->CardDatas->at(0)->power(), 1);
    EXPECT_FLOAT_EQ(card.CardInfos[1]->CardDatas->at(1)->power(), 2);
    // The lookup walks the hero's own list and stops at the first match, so it answers with power
    // 1 although CardDatas[101] has power 2.
    EXPECT_FLOAT_EQ(card.GetCardDatas(1, 1)->power(), 1);
    EXPECT_TRUE(card.CardDatas[901]);
    EXPECT_TRUE(card.CardUpgrades[9]);
    EXPECT_EQ(card.CardInfos[1]->CardUpgrade, card.CardUpgrades[1]);

    // A hero without stat rows or growth row.
    EXPECT_TRUE(card.CardInfos[2]->CardDatas->empty());
    EXPECT_EQ(card.CardInfos[2]->CardUpgrade, nullptr);
    // Quality 0 has no special meaning in this lookup, unlike in those for items and materials.
    for (int32_t quality : {0, 1, 2}) EXPECT_EQ(card.GetCardDatas(2, quality), nullptr);
}

TEST(CardDictionary, AnAbsentCardPartLeavesEveryLookupNull) {
    GameCollection collection;
    // Drops the whole group, not just its tables, so RegenData returns before copying and
    // afterLoaded runs over empty dictionaries.
    collection.Card(nullptr);
    CardDictionary card = Build(collection);
    card.afterLoaded();
    EXPECT_EQ(card.CardInfos.Count() + card.CardDatas.Count() + card.CardQualitys.Count() + card.CardStars.Count() +
                  card.CardVocations.Count() + card.CardUpgrades.Count() + card.CardFeatures.Count() +
                  card.CardResources.Count(),
              0u);
    EXPECT_EQ(card.GetCardSkills(1), nullptr);
    EXPECT_EQ(card.GetCardDatas(1, 1), nullptr);
    EXPECT_EQ(card.GetQualityEvolution(1, 0), nullptr);
    EXPECT_EQ(card.GetQualityEvolution(1, 1), nullptr);
    EXPECT_EQ(card.GetCardItems(1, 0), nullptr);
    EXPECT_EQ(card.GetCardItems(1, 1), nullptr);
    EXPECT_EQ(card.GetCardRecommendItems(1, 0), nullptr);
    EXPECT_EQ(card.GetCardRecommendItems(1, 1), nullptr);
    EXPECT_EQ(card.GetCardEquipmentItems(1, 10, 1, 1, true), nullptr);
    EXPECT_EQ(card.GetCardEquipmentRecommendItems(1, 10, 1, 1, false), nullptr);
    EXPECT_EQ(card.GetCardItem(1), nullptr);
}

// ---- the item side of a hero (filled by the item group; set by hand here)

class CardItems : public ::testing::Test {
protected:
    void SetUp() override {
        GameCollection collection;
        collection.Card()->CardInfos(Rows<GDCardInfo>(R"([{"tid":1},{"tid":2}])"));
        collection.Card()->CardQualitys(
            Rows<GDCardQuality>(R"([{"tid":1,"itemQuality":1},{"tid":2,"itemQuality":3}])"));
        card = Build(collection);
        // Shares the record with card, so what is added to hero below is seen by the lookups.
        hero = card.CardInfos[1];
        // Download order; part 2 holds qualities 1, 4, 2, 2 (the two 2s keep their order).
        const std::vector<Ptr<ItemInfo>> items{Item(21, 2, 1), Item(11, 1, 3),     Item(22, 2, 4, 11),
                                               Item(31, 3, 3), Item(23, 2, 2, 10), Item(12, 1, 3, 20),
                                               Item(24, 2, 2)};
        for (const Ptr<ItemInfo>& item : items) {
            hero->ItemInfos->push_back(item);
            Links<ItemInfo> part = hero->EquipItems[item->itemTypeId()];
            // The new list is stored in the map and kept in part by the same expression; both
            // point to one list, so the push below reaches the stored one.
            if (!part) hero->EquipItems.Set(item->itemTypeId(), part = NewLinks<ItemInfo>());
            part->push_back(item);
        }
        // The ids must be among the items above, since Find gives null for others and the result
        // is dereferenced at once.
        for (int32_t tid : {21, 22, 11, 24}) hero->RecommendItems->push_back(*Find(tid));
        hero->QualityEvolutions->assign({Material(1, 1), Material(2, 2), Material(3, 1)});
        // Must come after the lists are filled, because this call puts the equipment and
        // recommended lists in order.
        card.afterLoaded();
    }
    const Ptr<ItemInfo>* Find(int32_t tid) const {
        for (const Ptr<ItemInfo>& item : *hero->ItemInfos)
            if (item->tid() == tid) return &item;
        return nullptr;
    }

    CardDictionary card;
    Ptr<CardInfo> hero;
};

TEST_F(CardItems, AfterLoadOrdersPartsAndRecommendationsBestFirst) {
    // Higher quality comes first and ties keep download order: 22 has quality 4, then 23 and 24
    // have 2, then 21 has 1. Item 23 stays ahead of 24 though it needs a higher card level.
    EXPECT_EQ(Tids(hero->EquipItems[2]), (std::vector<int32_t>{22, 23, 24, 21}));
    EXPECT_EQ(Tids(hero->EquipItems[1]), (std::vector<int32_t>{11, 12}));
    EXPECT_EQ(Tids(hero->RecommendItems), (std::vector<int32_t>{22, 11, 24, 21}));
    // The wearable list keeps download order.
    EXPECT_EQ(Tids(hero->ItemInfos), (std::vector<int32_t>{21, 11, 22, 31, 23, 12, 24}));

    // Absent lists are left alone.
    CardInfo bare;
    bare.RecommendItems = nullptr;
    bare.EquipItems.Set(5, nullptr);
    bare.OnDataLoaded();
    EXPECT_EQ(bare.RecommendItems, nullptr);
    EXPECT_EQ(bare.EquipItems[5], nullptr);
}

TEST_F(CardItems, ItemsByQuality) {
    // Quality 0 gives the hero's own list, so the pointers are equal.
    EXPECT_EQ(card.GetCardItems(1, 0), hero->ItemInfos);
    // Items of quality 3 arrive as 11, 31, 12; ordering by part moves 31, of part 3, behind the
    // two of part 1.
    EXPECT_EQ(Tids(card.GetCardItems(1, 3)), (std::vector<int32_t>{11, 12, 31}));
    EXPECT_EQ(Tids(card.GetCardItems(1, 2)), (std::vector<int32_t>{23, 24}));
    // Two filtered calls build two lists, even for the same arguments.
    EXPECT_NE(card.GetCardItems(1, 2), card.GetCardItems(1, 2));
    EXPECT_TRUE(card.GetCardItems(1, 5)->empty());

    EXPECT_EQ(card.GetCardRecommendItems(1, 0), hero->RecommendItems);
    EXPECT_EQ(Tids(card.GetCardRecommendItems(1, 1)), (std::vector<int32_t>{21}));
    EXPECT_EQ(Tids(card.GetCardRecommendItems(1, 3)), (std::vector<int32_t>{11}));
    EXPECT_TRUE(card.GetCardRecommendItems(2, 1)->empty());
    EXPECT_EQ(card.GetCardItems(3, 0), nullptr);
    EXPECT_EQ(card.GetCardRecommendItems(3, 0), nullptr);
}

// Runs both equipment lookups on the same arguments to show where their filters differ. At card
// quality 2, item 22 of quality 4 is refused by the first lookup but still recommended when
// filterLevel is off. At level 9, item 23 drops out of the filtered list because it needs level
// 10.
TEST_F(CardItems, EquipmentOfAPartByQualityAndLevel) {
    struct Case {
        int32_t cardLv, part, quality;
        bool filterLevel;
        std::vector<int32_t> items, recommended;
    };
    // Quality 2 allows item quality 3, quality 1 allows 1.
    const Case cases[] = {
        {10, 2, 2, false, {23, 24, 21}, {22, 24, 21}},  // unfiltered recommendations ignore the quality bound
        {10, 2, 2, true, {23, 24, 21}, {24, 21}},
        {9, 2, 2, true, {24, 21}, {24, 21}},
        {99, 2, 1, true, {21}, {21}},
        {10, 1, 2, false, {11, 12}, {11}},
        {10, 1, 2, true, {11}, {11}},
        {10, 3, 2, false, {31}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "lv " << c.cardLv << " part " << c.part << " quality " << c.quality
                                        << " filter " << c.filterLevel);
        Links<ItemInfo> items = card.GetCardEquipmentItems(1, c.cardLv, c.part, c.quality, c.filterLevel);
        Links<ItemInfo> recommended =
            card.GetCardEquipmentRecommendItems(1, c.cardLv, c.part, c.quality, c.filterLevel);
        // Stops here on a null list, so that the comparisons below have lists to read.
        ASSERT_TRUE(items && recommended);
        EXPECT_EQ(Tids(items), c.items);
        EXPECT_EQ(Tids(recommended), c.recommended);
    }
    // The part's own list is not handed out.
    EXPECT_NE(card.GetCardEquipmentItems(1, 10, 3, 2, false), hero->EquipItems[3]);

    // Unknown hero, a part the hero has nothing for, an unknown quality.
    for (bool filterLevel : {false, true}) {
        EXPECT_EQ(card.GetCardEquipmentItems(3, 10, 2, 2, filterLevel), nullptr);
        EXPECT_EQ(card.GetCardEquipmentItems(1, 10, 5, 2, filterLevel), nullptr);
        EXPECT_EQ(card.GetCardEquipmentItems(1, 10, 2, 9, filterLevel), nullptr);
        // Hero 2 exists but has no equipment lists, so this answer is null as well, not empty.
        EXPECT_EQ(card.GetCardEquipmentItems(2, 10, 2, 2, filterLevel), nullptr);
        EXPECT_EQ(card.GetCardEquipmentRecommendItems(3, 10, 2, 2, filterLevel), nullptr);
        EXPECT_EQ(card.GetCardEquipmentRecommendItems(1, 10, 5, 2, filterLevel), nullptr);
        EXPECT_EQ(card.GetCardEquipmentRecommendItems(1, 10, 2, 9, filterLevel), nullptr);
    }

    // No recommendations at all: an empty list, not null.
    hero->RecommendItems = nullptr;
    // Null stays reserved for an unknown hero, part or quality, so callers can tell that apart
    // from having no recommendations.
    ASSERT_TRUE(card.GetCardEquipmentRecommendItems(1, 10, 2, 2, false));
    EXPECT_TRUE(card.GetCardEquipmentRecommendItems(1, 10, 2, 2, false)->empty());
}

TEST_F(CardItems, QualityStepMaterialsAndSoulItem) {
    EXPECT_EQ(card.GetQualityEvolution(1, 0), hero->QualityEvolutions);
    EXPECT_EQ(card.GetQualityEvolution(1, 0), card.GetQualityEvolution(1, 0));
    // Materials 1 and 3 have quality 1 and keep their order in the hero's list; material 2 is
    // skipped.
    EXPECT_EQ(Tids(card.GetQualityEvolution(1, 1)), (std::vector<int32_t>{1, 3}));
    ASSERT_TRUE(card.GetQualityEvolution(1, 7));
    // A quality with no materials gives an empty list, while the unknown hero below gives null.
    EXPECT_TRUE(card.GetQualityEvolution(1, 7)->empty());
    EXPECT_TRUE(card.GetQualityEvolution(2, 1)->empty());
    EXPECT_EQ(card.GetQualityEvolution(3, 1), nullptr);

    // A hero without a soul item and an unknown hero both answer null, so this lookup does not
    // tell them apart.
    EXPECT_EQ(card.GetCardItem(1), nullptr);
    hero->CardItem = Item(13001, 18, 1);
    EXPECT_EQ(card.GetCardItem(1), hero->CardItem);
    EXPECT_EQ(card.GetCardItem(3), nullptr);
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
