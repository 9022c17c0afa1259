/*
 * Checks how the item tables are built, linked to each other and to the heroes, and looked up.
 * Apart from the last test, each one has GameData::RegenGameData build and load the groups from
 * the shared fixture or a few hand-made rows, then reads data.Item() and data.Card(). Heroes are
 * needed because the item group writes soul items, equipment lists and quality steps into hero
 * records built before it. Expected id lists fix the order as well as the content, and comparing
 * pointers checks that a record or list is shared, not copied. The last test calls RegenData and
 * afterLoaded itself, to reach inputs without heroes or without an item part.
 */
#include "model/game/ItemDictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "model/core/LitConverter.h"
#include "model/data/DesignTableTesting.h"
#include "model/game/GameData.h"
#include "model/game/GameDataTesting.h"
#include "model/game/ItemEffect.h"

namespace Zentro::Glimmark::Model {
namespace {

using Testing::Ids;
using Testing::Rows;
using Testing::Tids;

// The equipment parts a hero has lists for, in the order they were started.
Ids Parts(const CardInfo& hero) {
    // The order is the one in which EquipItems iterates, so a test comparing this list also checks
    // the order in which the parts were added, not just which parts exist.
    Ids parts;
    for (const auto& [part, items] : hero.EquipItems) parts.push_back(part);
    return parts;
}
// A part the hero has no list for gives an empty id list, which the id list test relies on for
// heroes that do not wear the item.
Ids Part(const CardInfo& hero, int32_t part) { return Tids(hero.EquipItems[part]); }

// Heroes with the given ids, the given item rows, all groups built and loaded.
GameData BuildWithHeroes(const Ids& heroIds, std::string_view items) {
    // The hero rows carry nothing but their id: the item links are driven by the columns of the
    // item rows, so a hero only has to exist to be linked.
    auto heroes = std::make_shared<List<Ptr<GDCardInfo>>>();
    for (int32_t id : heroIds) {
        heroes->push_back(std::make_shared<GDCardInfo>());
        heroes->back()->tid(id);
    }
    // Only these two tables are filled. Heroes and items go through one RegenGameData call, since
    // the item rows can only link to heroes of the same build.
    GameCollection collection;
    collection.Card()->CardInfos(heroes);
    collection.Item()->ItemInfos(Rows<GDItemInfo>(items));
    GameData data;
    data.RegenGameData(collection);
    return data;
}

// ---- the shared fixture

TEST(ItemDictionary, LinksTheFixtureItemsAndHeroes) {
    GameData data;
    data.RegenGameData(*Testing::FixtureCollection());
    const ItemDictionary& item = *data.Item();
    const CardDictionary& card = *data.Card();

    EXPECT_EQ(item.ItemInfos.Count(), 15u);
    EXPECT_EQ(item.ItemTypes.Count(), 2u);
    EXPECT_EQ(item.ItemValues.Count(), 4u);
    // Counts cover the whole table, grouped or not: three recipes are counted here, while the only
    // group further down holds two of them.
    EXPECT_EQ(item.ItemMixs.Count(), 3u);
    EXPECT_EQ(item.ItemGifts.Count(), 3u);
    EXPECT_EQ(item.QualityEvolutions.Count(), 4u);
    EXPECT_EQ(item.EnchantEngrgys.Count(), 3u);
    EXPECT_EQ(item.ItemUpgrades.Count(), 3u);
    EXPECT_EQ(item.EnchantConfigs.Count(), 3u);
    EXPECT_EQ(item.ItemInfos[10001]->itemName(), "Cloth Robe");
    EXPECT_FLOAT_EQ(item.ItemUpgrades[2]->strengRate(), 0.08f);

    // Stat values hang under the item named by sourceId.
    EXPECT_EQ(item.GetItemValues(10005), item.ItemInfos[10005]->ItemValues);
    // The test above compares pointers, so it shows that the lookup hands out the item's own list;
    // this one checks which rows are in it and in what order.
    EXPECT_EQ(Tids(item.GetItemValues(10005)), (Ids{2, 3}));
    EXPECT_EQ(item.GetItemValues(10005)->front(), item.ItemValues[2]);
    EXPECT_EQ(item.GetItemValues(12002)->front()->propertyName(), ItemEffect::Exp);
    // An item that exists but has no stat rows answers an empty list. Null is kept for an id
    // without an item, as with 18001 below, so callers can tell the two apart.
    ASSERT_TRUE(item.GetItemValues(10002));
    EXPECT_TRUE(item.GetItemValues(10002)->empty());
    EXPECT_EQ(item.GetItemValues(18001), nullptr);

    // Recipes and packs grouped by what they make or open; mixItemId 0 is in no group.
    EXPECT_EQ(item.ItemMixList.Count(), 1u);
    EXPECT_EQ(Tids(item.ItemMixList[10003]), (Ids{1, 2}));
    // The group holds the same record object as the table, so a recipe reached either way is one
    // and the same.
    EXPECT_EQ(item.ItemMixList[10003]->front(), item.ItemMixs[1]);
    EXPECT_EQ(item.ItemMixList[0], nullptr);
    EXPECT_EQ(item.ItemMixList[10001], nullptr);
    EXPECT_EQ(item.ItemGiftList.Count(), 1u);
    EXPECT_EQ(Tids(item.ItemGiftList[12003]), (Ids{1, 2, 3}));
    EXPECT_EQ(item.ItemGiftList[12002], nullptr);

    // Soul items and quality-step materials.
    const Ptr<CardInfo> ember = card.CardInfos[1], moss = card.CardInfos[2], tide = card.CardInfos[3];
    // The pointers are dereferenced from here on; the assertion ends the test when a hero is
    // missing, where an expectation would go on into a null pointer.
    ASSERT_TRUE(ember && moss && tide);
    EXPECT_EQ(ember->CardItem, item.ItemInfos[13001]);
    EXPECT_EQ(moss->CardItem, item.ItemInfos[13002]);
    EXPECT_EQ(tide->CardItem, item.ItemInfos[13003]);
    EXPECT_EQ(Tids(ember->QualityEvolutions), (Ids{1, 2, 3}));
    EXPECT_EQ(ember->QualityEvolutions->front(), item.QualityEvolutions[1]);
    EXPECT_EQ(Tids(moss->QualityEvolutions), (Ids{4}));
    // A hero without quality steps still has a list, and it is empty: the dereference here needs
    // it to be non-null.
    EXPECT_TRUE(tide->QualityEvolutions->empty());

    // Wearable equipment in download order; parts and recommendations by quality after load
    // ("1,x,3" skips the letter; hero 3 is recommended the ring it cannot wear).
    EXPECT_EQ(Tids(ember->ItemInfos), (Ids{10001, 10002, 10003, 10005, 10006}));
    EXPECT_EQ(Parts(*ember), (Ids{1, 2, 3, 5}));
    // Two items of the same part share one list: of the five wearable items only four parts
    // result, because 10002 and 10006 both go to part 2.
    EXPECT_EQ(Part(*ember, 2), (Ids{10002, 10006}));
    // The order differs from the download order seen in the wearable list: 10005 comes before
    // 10001 because recommendations are sorted by quality.
    EXPECT_EQ(Tids(ember->RecommendItems), (Ids{10005, 10001}));
    EXPECT_EQ(ember->ItemInfos->front(), item.ItemInfos[10001]);

    EXPECT_EQ(Tids(moss->ItemInfos), (Ids{10001, 10002, 10004, 10006}));
    EXPECT_EQ(Parts(*moss), (Ids{1, 2, 4}));
    // Item 10005 is recommended to this hero although it is missing from its wearable list above:
    // the two id lists of an item are applied independently.
    EXPECT_EQ(Tids(moss->RecommendItems), (Ids{10002, 10005}));

    EXPECT_EQ(Tids(tide->ItemInfos), (Ids{10002, 10003, 10006}));
    EXPECT_EQ(Parts(*tide), (Ids{2, 3}));
    EXPECT_EQ(Tids(tide->RecommendItems), (Ids{10005, 10004}));
}

// ---- small collections

// An item's energy is the first matching row's, in dictionary order; its star the highest whose
// total energy it holds.
TEST(ItemDictionary, EnchantEnergyAndLevelAreLookupsOverTheTables) {
    GameData data;
    data.RegenGameData(*Testing::FixtureCollection());
    const ItemDictionary& item = *data.Item();
    EXPECT_EQ(item.EnchantEnergy(12001), 50);  // named by id in an earlier row than its kind's
    EXPECT_EQ(item.FindEnchantEngrgy(12001)->tid(), 1);
    EXPECT_EQ(item.EnchantEnergy(10001), 20);  // by type 1 and quality 1
    // Item 10006 exists and heroes wear it, but no energy row names it or matches its type and
    // quality. The row lookup then answers null, which the energy lookup turns into 0.
    EXPECT_EQ(item.FindEnchantEngrgy(10006), nullptr);
    EXPECT_EQ(item.EnchantEnergy(10006), 0);
    EXPECT_EQ(item.FindEnchantEngrgy(99999), nullptr);

    const struct {
        // The pairs 99 and 100, and 249 and 250, sit on both sides of a threshold: a total equal
        // to the energy already counts as reached. Energy far above the last threshold stays at
        // star 3. The last case has enough energy for star 3 of quality 1 but asks for quality 2,
        // whose rows are judged on their own.
        int32_t quality, energy, star;  // star 0: none reached
    } cases[] = {{1, 0, 0},   {1, 99, 0},  {1, 100, 1},    {1, 249, 1},
                 {1, 250, 2}, {1, 450, 3}, {1, 100000, 3}, {2, 450, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.energy);
        const Ptr<EnchantConfig> level = item.GetEnchantLevel(c.quality, c.energy);
        // No level reached is a null row, not a row with star 0, so it is mapped to 0 before the
        // comparison.
        EXPECT_EQ(level ? level->enchantStar() : 0, c.star);
    }
}

// One item row is rebuilt with each type in turn while its id lists stay at "all", so the type
// alone decides whether the equipment links appear.
TEST(ItemDictionary, OnlyTheFiveEquipmentPartsLinkToWearers) {
    // Types 1 to 5 are worn; a soul piece (6), a consumable (16), 0 and a negative type are not,
    // whatever their id lists say. The soul item link does not depend on the type.
    struct Case {
        int32_t type;
        bool worn;
    };
    // Both ends of the worn range, 1 and 5, are covered together with their neighbours 0 and 6, so
    // a range check that is off by one fails here.
    const std::vector<Case> cases{{1, true},  {2, true},   {3, true},  {4, true},  {5, true},
                                  {6, false}, {16, false}, {0, false}, {-1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const std::string type = std::to_string(c.type);
        // The type is spliced into the JSON as a bare number, which also works for -1. The row
        // names hero 2 as mixCardId, so hero 1 serves as the counter-check that a soul item goes
        // to one hero only.
        GameData data = BuildWithHeroes({1, 2}, R"([{"tid":10001,"itemTypeId":)" + type +
                                                    R"(,"equipCards":"all","recommendCards":"all","mixCardId":2}])");
        const Ptr<ItemInfo> item = data.Item()->ItemInfos[10001];
        const Ptr<CardInfo> first = data.Card()->CardInfos[1], second = data.Card()->CardInfos[2];
        EXPECT_EQ(second->CardItem, item);
        EXPECT_EQ(first->CardItem, nullptr);
        // Both heroes must give the same result: "all" reaches each of them, and being the hero of
        // the soul item changes nothing about the equipment.
        for (const Ptr<CardInfo>& hero : {first, second}) {
            EXPECT_EQ(Tids(hero->ItemInfos), c.worn ? Ids{10001} : Ids{});
            EXPECT_EQ(Tids(hero->RecommendItems), c.worn ? Ids{10001} : Ids{});
            // The key of the part list is the item's type itself: type 4 gives the parts {4}. For
            // a type that is not worn no part is started at all, not even an empty one.
            EXPECT_EQ(Parts(*hero), c.worn ? Ids{c.type} : Ids{});
        }
    }
}

// The cases cover the ways an id list can be written. Empty pieces are skipped, so ",,2,,5," gives
// 2 and 5; a repeated id links once; ids without a hero, such as 99 and -1, are ignored. Only the
// exact text "all" means everyone, so "All" and " all" are unreadable pieces that link nobody.
TEST(ItemDictionary, IdListsAreParsedNumbersOrExactlyAll) {
    struct Case {
        std::string_view equipCards, recommendCards;
        Ids wearers, recommended;
    };
    // Heroes 1, 2, 3, 5, 7, 12; a substring test would also find 1 and 2 in "12".
    const std::vector<Case> cases{
        {"all", "", {1, 2, 3, 5, 7, 12}, {}},
        {"3,5", "7", {3, 5}, {7}},
        {"1,x,3", "all", {1, 3}, {1, 2, 3, 5, 7, 12}},
        {"12", "12", {12}, {12}},
        {",,2,,5,", "x", {2, 5}, {}},
        {"5,5,99,-1", "3,3", {5}, {3}},
        {"All", " all", {}, {}},
        {"", "", {}, {}},
    };
    const Ids heroes{1, 2, 3, 5, 7, 12};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.equipCards) + " / " + std::string(c.recommendCards));
        // The type is fixed to 3, a worn part, so the outcome depends on the two texts alone. They
        // are set on the row directly and need no JSON quoting.
        auto rows = Rows<GDItemInfo>(R"([{"tid":10001,"itemTypeId":3}])");
        rows->front()->equipCards(std::string(c.equipCards));
        rows->front()->recommendCards(std::string(c.recommendCards));
        GameCollection collection;
        auto heroRows = std::make_shared<List<Ptr<GDCardInfo>>>();
        for (int32_t id : heroes) {
            heroRows->push_back(std::make_shared<GDCardInfo>());
            heroRows->back()->tid(id);
        }
        collection.Card()->CardInfos(heroRows);
        collection.Item()->ItemInfos(rows);
        GameData data;
        data.RegenGameData(collection);

        Ids wearers, recommended;
        // Heroes are visited in table order, which is the order of the ids above, so the collected
        // ids can be compared with the expected lists without sorting.
        for (const auto& [id, hero] : data.Card()->CardInfos) {
            if (!hero->ItemInfos->empty()) wearers.push_back(id);
            if (!hero->RecommendItems->empty()) recommended.push_back(id);
            // Each hero holds the item at most once, in its list and in its part.
            EXPECT_LE(hero->ItemInfos->size(), 1u);
            // Item and part lists must agree for every hero. For one that does not wear the item
            // both sides are empty.
            EXPECT_EQ(Part(*hero, 3), Tids(hero->ItemInfos));
        }
        EXPECT_EQ(wearers, c.wearers);
        EXPECT_EQ(recommended, c.recommended);
    }
}

// The rows come in an order that is not sorted by quality, so the sorted lists and the unsorted
// one cannot be mistaken for each other.
TEST(ItemDictionary, EquipmentIsGroupedByPartAndSortedAfterLoad) {
    GameData data = BuildWithHeroes({1}, R"([
        {"tid":10001,"itemTypeId":2,"qualityType":1,"equipCards":"1","recommendCards":"1"},
        {"tid":10002,"itemTypeId":5,"qualityType":2,"equipCards":"1"},
        {"tid":10003,"itemTypeId":2,"qualityType":4,"equipCards":"all","recommendCards":"all"},
        {"tid":10004,"itemTypeId":2,"qualityType":2,"equipCards":"1","recommendCards":"1"},
        {"tid":10005,"itemTypeId":2,"qualityType":2,"equipCards":"1"},
        {"tid":13001,"itemTypeId":18,"mixCardId":1},
        {"tid":13002,"itemTypeId":18,"mixCardId":1}])");
    const CardInfo& hero = *data.Card()->CardInfos[1];
    // The complete wearable list keeps the download order; sorting applies to the part lists and
    // the recommendations.
    EXPECT_EQ(Tids(hero.ItemInfos), (Ids{10001, 10002, 10003, 10004, 10005}));
    EXPECT_EQ(Parts(hero), (Ids{2, 5}));
    // Higher quality comes first: 10003 has quality 4, 10004 and 10005 have 2, and 10001 has 1.
    // The two of equal quality keep their download order.
    EXPECT_EQ(Part(hero, 2), (Ids{10003, 10004, 10005, 10001}));
    EXPECT_EQ(Part(hero, 5), (Ids{10002}));
    // 10005 is worn but has no recommendCards, so it is absent here, while the other three follow
    // the same quality order.
    EXPECT_EQ(Tids(hero.RecommendItems), (Ids{10003, 10004, 10001}));
    // A later soul item of the same hero replaces the earlier one.
    EXPECT_EQ(hero.CardItem, data.Item()->ItemInfos[13002]);
}

// Rows whose parent id has no record must stay in their own table and simply link to nothing.
// Grouping is different: it goes by the key in the row and asks for no parent, but keys of 0 or
// less start no group.
TEST(ItemDictionary, GroupsAndLinksOfUnknownParents) {
    GameCollection collection;
    collection.Card()->CardInfos(Rows<GDCardInfo>(R"([{"tid":1}])"));
    collection.Item()->ItemInfos(Rows<GDItemInfo>(R"([{"tid":10001},{"tid":10002,"mixCardId":9}])"));
    collection.Item()->ItemValues(Rows<GDItemValue>(R"([{"tid":1,"sourceId":10001},{"tid":2,"sourceId":10009}])"));
    collection.Item()->QualityEvolutions(
        Rows<GDQualityEvolution>(R"([{"tid":1,"cardId":1},{"tid":2,"cardId":9},{"tid":3,"cardId":1}])"));
    collection.Item()->ItemMixs(Rows<GDItemMix>(R"([
        {"tid":1,"mixItemId":10002},{"tid":2,"mixItemId":0},{"tid":3,"mixItemId":10001},
        {"tid":4,"mixItemId":10002},{"tid":5,"mixItemId":-3},{"tid":6,"mixItemId":19999}])"));
    collection.Item()->ItemGifts(Rows<GDItemGift>(R"([
        {"tid":1,"giftId":12003},{"tid":2,"giftId":0},{"tid":3,"giftId":12003},{"tid":4,"giftId":-1}])"));
    GameData data;
    data.RegenGameData(collection);
    const ItemDictionary& item = *data.Item();

    EXPECT_EQ(Tids(item.GetItemValues(10001)), (Ids{1}));
    // The value row naming the absent item 10009 is kept in its table, although no item lists it.
    EXPECT_TRUE(item.ItemValues[2]);
    EXPECT_EQ(item.GetItemValues(10009), nullptr);
    EXPECT_EQ(Tids(data.Card()->CardInfos[1]->QualityEvolutions), (Ids{1, 3}));
    EXPECT_TRUE(item.QualityEvolutions[2]);
    EXPECT_EQ(data.Card()->CardInfos[1]->CardItem, nullptr);

    // Groups in order of their first row; a recipe needs no item row of its own.
    EXPECT_EQ(item.ItemMixs.Count(), 6u);
    Ids mixKeys;
    for (const auto& [key, rows] : item.ItemMixList) mixKeys.push_back(key);
    // Row 4 joins the group that row 1 started, so 10002 stays first. Rows 2 and 5, with keys 0
    // and -3, add no key, and 19999 has a group without having an item.
    EXPECT_EQ(mixKeys, (Ids{10002, 10001, 19999}));
    EXPECT_EQ(Tids(item.ItemMixList[10002]), (Ids{1, 4}));
    EXPECT_EQ(item.ItemMixList[0], nullptr);
    EXPECT_EQ(item.ItemMixList[-3], nullptr);
    EXPECT_EQ(item.ItemGiftList.Count(), 1u);
    EXPECT_EQ(Tids(item.ItemGiftList[12003]), (Ids{1, 3}));
    EXPECT_EQ(item.ItemGiftList[0], nullptr);
}

// Calls the group directly, since RegenGameData would build the heroes and the other groups around
// it.
TEST(ItemDictionary, BuildsWithoutHeroesAndWithoutItsPart) {
    // No hero group: the items are built, nothing links and nothing fails.
    GameCollection collection;
    collection.Item()->ItemInfos(
        Rows<GDItemInfo>(R"([{"tid":10001,"itemTypeId":1,"equipCards":"all","mixCardId":1}])"));
    collection.Item()->QualityEvolutions(Rows<GDQualityEvolution>(R"([{"tid":1,"cardId":1}])"));
    ItemDictionary alone;
    // The default GameData holds no heroes, so "all", mixCardId 1 and cardId 1 find nobody to link
    // to.
    alone.RegenData(GameData(), &collection, false);
    alone.afterLoaded();
    EXPECT_TRUE(alone.ItemInfos[10001]);
    EXPECT_TRUE(alone.QualityEvolutions[1]);

    GameCollection withoutItem;
    withoutItem.Item(nullptr);
    // A collection whose item part is null and no collection at all must behave alike: every table
    // stays empty and afterLoaded can still run.
    for (const GameCollection* c : std::vector<const GameCollection*>{&withoutItem, nullptr}) {
        ItemDictionary item;
        item.RegenData(GameData(), c, false);
        item.afterLoaded();
        // The counts are unsigned and cannot cancel each other out, so a sum of 0 means that all
        // eleven tables are empty.
        EXPECT_EQ(item.ItemInfos.Count() + item.ItemTypes.Count() + item.ItemValues.Count() + item.ItemMixs.Count() +
                      item.ItemGifts.Count() + item.QualityEvolutions.Count() + item.EnchantEngrgys.Count() +
                      item.ItemUpgrades.Count() + item.EnchantConfigs.Count() + item.ItemMixList.Count() +
                      item.ItemGiftList.Count(),
                  0u);
        // Lookups on the empty tables must answer null, just as they do for an unknown id in a
        // filled one.
        EXPECT_EQ(item.ItemInfos[10001], nullptr);
        EXPECT_EQ(item.GetItemValues(10001), nullptr);
        EXPECT_EQ(item.ItemMixList[10003], nullptr);
    }
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
