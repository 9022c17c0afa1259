/*
 * Checks the id tests of SpecialIds and then the helpers of GameDataUtils: kinds and twins by id,
 * uuid generation and random picks. The id tests are tables with rows on both sides of a bound, so
 * a limit moved by one fails. The random helpers keep their state between calls, which is why
 * tests that compare sequences call SeedRandom first.
 */
#include "model/game/SpecialIds.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "model/game/GameDataUtils.h"

namespace Zentro::Glimmark::Model {
namespace {

// Which kind tests hold for an id: equipment, scroll, consumable, stone, piece, whole card, special.
struct KindCase {
    int32_t id;
    // In the order in which the test fills its array; the two have to change together.
    std::array<bool, 7> kinds;
};

// From 10000 to 17999 the ranges meet without gap or overlap: 12000 is a scroll, 12001 a
// consumable. Whole cards are special as well, while 18001 to 18004 are special without belonging
// to a range. The other resources, 18006 to 18008, hold no kind at all.
TEST(SpecialIds, ItemKindsByIdIncludeTheirBounds) {
    const std::vector<KindCase> cases = {
        {9999, {false, false, false, false, false, false, false}},
        {10000, {true, false, false, false, false, false, false}},  // below the object range of items
        {11000, {true, false, false, false, false, false, false}},
        {11001, {false, true, false, false, false, false, false}},
        {12000, {false, true, false, false, false, false, false}},
        {12001, {false, false, true, false, false, false, false}},
        {13000, {false, false, true, false, false, false, false}},
        {13001, {false, false, false, true, false, false, false}},
        {14000, {false, false, false, true, false, false, false}},
        {14001, {false, false, false, false, true, false, false}},
        {17000, {false, false, false, false, true, false, false}},
        {17001, {false, false, false, false, false, true, true}},
        {17005, {false, false, false, false, false, true, true}},
        {17999, {false, false, false, false, false, true, true}},
        {18000, {false, false, false, false, false, false, false}},
        {SpecialIds::Exp, {false, false, false, false, false, false, true}},
        {SpecialIds::Coin, {false, false, false, false, false, false, true}},
        {SpecialIds::Crystal, {false, false, false, false, false, false, true}},
        {SpecialIds::Energy, {false, false, false, false, false, false, true}},
        {18005, {false, false, false, false, false, false, false}},
        {SpecialIds::PvpHonor, {false, false, false, false, false, false, false}},
        {SpecialIds::Expedition, {false, false, false, false, false, false, false}},
        {SpecialIds::Bread, {false, false, false, false, false, false, false}},
        {0, {false, false, false, false, false, false, false}},
        {-12001, {false, false, false, false, false, false, false}},
    };
    for (const KindCase& c : cases) {
        // Adds the id to failure messages, since all rows pass through the same lines.
        SCOPED_TRACE(c.id);
        const std::array<bool, 7> got = {SpecialIds::IsEquipment(c.id),  SpecialIds::IsScroll(c.id),
                                         SpecialIds::IsConsumable(c.id), SpecialIds::IsStone(c.id),
                                         SpecialIds::IsPiece(c.id),      SpecialIds::IsWholeCard(c.id),
                                         SpecialIds::IsSpecial(c.id)};
        // Comparing all seven flags at once also catches an id that one kind too many claims.
        EXPECT_EQ(got, c.kinds);
    }
}

// The type can overrule the id both ways: type 6 refuses 10001, which is in the equipment range,
// and type 16 accepts 13001, which is in no accepted range. With other types the range decides, so
// 17001 with type 24 is refused.
TEST(SpecialIds, EnchantMaterialsByIdAndItemType) {
    struct Case {
        int32_t id;
        int32_t itemTypeId;
        bool material;
    };
    const std::vector<Case> cases = {
        {10001, 1, true},                       // equipment
        {10000, 0, true},   {11500, 19, true},  // scroll
        {14001, 7, true},                       // equipment piece
        {16001, 6, false},                      // soul piece, although in the piece range
        {10001, 6, false},                      // type 6 is refused whatever the id
        {12001, 16, true},                      // enchant consumable
        {12002, 15, false}, {13001, 16, true},  // type 16 outside the consumable range still counts
        {13001, 18, false}, {17001, 24, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Only the two fields that the function reads are set.
        auto item = std::make_shared<ItemInfo>();
        item->tid(c.id);
        item->itemTypeId(c.itemTypeId);
        EXPECT_EQ(SpecialIds::IsEnchantsMaterial(item.get()), c.material) << c.itemTypeId;
    }
    EXPECT_FALSE(SpecialIds::IsEnchantsMaterial(nullptr));
}

// Names are matched whole and by case: "Coin" and "coin " read 0. So does "exp", because the
// experience resource goes by "userExp".
TEST(SpecialIds, ResourceIdsByItemEffectName) {
    const std::vector<std::pair<std::string, int32_t>> cases = {
        {"userExp", 18001}, {"coin", 18002}, {"crystal", 18003}, {"energy", 18004}, {"Coin", 0}, {"exp", 0},
        {"honor", 0},       {"", 0},         {"coin ", 0},
    };
    for (const auto& [name, id] : cases) EXPECT_EQ(SpecialIds::GetSpecialIdByName(name), id) << '"' << name << '"';
}

// Runs each id through both classifiers. Upper bounds are inclusive: 5000 is a card, 5001 a skill.
// From 20001 the first hundred ids are levels and the rest up to 25000 are stages; the same
// pattern repeats 5000 higher for nightmare. Above 30000 the object kind is none, yet the level
// kind is special, even for 70001. Zero and negative ids count as cards.
TEST(GameDataUtils, ObjectAndLevelKindsById) {
    struct Case {
        int32_t id;
        ObjectType object;
        LevelType level;
    };
    using O = ObjectType;
    using L = LevelType;
    const std::vector<Case> cases = {
        {-5, O::otCard, L::lltNone},
        {0, O::otCard, L::lltNone},
        {5000, O::otCard, L::lltNone},
        {5001, O::otSkill, L::lltNone},
        {10000, O::otSkill, L::lltNone},
        {10001, O::otItem, L::lltNone},
        {20000, O::otItem, L::lltNone},
        {20001, O::otLevel, L::lltNormal},
        {20100, O::otLevel, L::lltNormal},
        {20101, O::otSubLevel, L::lltNormal},
        {25000, O::otSubLevel, L::lltNormal},
        {25001, O::otLevel, L::lltNightmare},
        {25100, O::otLevel, L::lltNightmare},
        {25101, O::otSubLevel, L::lltNightmare},
        {30000, O::otSubLevel, L::lltNightmare},
        {30001, O::otNone, L::lltSpecial},
        {30101, O::otNone, L::lltSpecial},
        {70001, O::otNone, L::lltSpecial},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(GameDataUtils::getTypeById(c.id), c.object);
        EXPECT_EQ(GameDataUtils::getLevelTypeById(c.id), c.level);
    }
}

TEST(GameDataUtils, FirstIdsAndTwinsAndPieces) {
    using L = LevelType;
    // Kind, first level id, first stage id. Each kind starts 5000 above the one before, and its
    // stages start 100 above its levels. Kinds 0, 4 and -1 have no first id and give 0.
    const std::vector<std::array<int32_t, 3>> firsts = {{0, 0, 0},         {1, 20001, 20101}, {2, 25001, 25101},
                                                        {3, 30001, 30101}, {4, 0, 0},         {-1, 0, 0}};
    for (const auto& [kind, level, subLevel] : firsts) {
        EXPECT_EQ(GameDataUtils::getFirstLevelId(static_cast<L>(kind)), level) << kind;
        EXPECT_EQ(GameDataUtils::getFirstSubLevelId(static_cast<L>(kind)), subLevel) << kind;
    }

    // A piece id is the item's id plus 4000, so 15001 gives 11001. Outside 14001 to 17000 the
    // result is 0, with both neighbours of the range tested.
    const std::vector<std::pair<int32_t, int32_t>> pieces = {
        {14000, 0},     {14001, 10001}, {15001, 11001}, {16000, 12000}, {16001, 13001},
        {17000, 14000}, {17001, 0},     {0, 0},         {-14001, 0},
    };
    for (const auto& [piece, item] : pieces) EXPECT_EQ(GameDataUtils::getItemIdByDebrisId(piece), item) << piece;

    EXPECT_EQ(GameDataUtils::getNormalIdByNightmareId(25001), 20001);
    EXPECT_EQ(GameDataUtils::getNormalIdByNightmareId(25101), 20101);
    EXPECT_EQ(GameDataUtils::getNormalIdByNightmareId(100), -4900);  // no range check
    // Subtracting 5000 wraps around: the first step below INT32_MIN is INT32_MAX, and 4999 steps
    // remain.
    EXPECT_EQ(GameDataUtils::getNormalIdByNightmareId(INT32_MIN), INT32_MAX - 4999);
    // The same ticket id is held in two classes; this keeps them equal.
    EXPECT_EQ(GameDataUtils::SweepItemId, SpecialIds::SweepTicket);
}

// Without hyphens a UUID has 32 hex digits. The digit at index 12 is the version, and the one at
// 16 begins with the variant bits 10, which leaves 8, 9, a or b.
TEST(GameDataUtils, GenUuidIsAVersion4UuidInLowercaseHex) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string uuid = GameDataUtils::GenUuid();
        // Has to stop the test on failure, as the indexing below needs the full length.
        ASSERT_EQ(uuid.size(), 32u) << uuid;
        EXPECT_EQ(uuid.find_first_not_of("0123456789abcdef"), std::string::npos) << uuid;
        EXPECT_EQ(uuid[12], '4') << uuid;
        EXPECT_NE(std::string("89ab").find(uuid[16]), std::string::npos) << uuid;
        seen.insert(uuid);
    }
    // A repeated uuid would make the set smaller than the number of rounds.
    EXPECT_EQ(seen.size(), 200u);
}

TEST(GameDataUtils, RandomItemOfNothingIsTheEmptyValueWithoutDrawing) {
    GameDataUtils::SeedRandom(11);
    // The first pick after seed 11, kept as the reference for the end of the test.
    const int32_t expected = GameDataUtils::RandomItem(List<int32_t>{10, 20, 30, 40, 50, 60, 70, 80});

    GameDataUtils::SeedRandom(11);
    // Covers a null list, an empty list behind a pointer and empty lists passed directly; the
    // result is the element type's empty value, be it null, 0 or "".
    EXPECT_EQ(GameDataUtils::RandomItem(Ptr<List<Ptr<ItemInfo>>>()), nullptr);
    EXPECT_EQ(GameDataUtils::RandomItem(std::make_shared<List<Ptr<ItemInfo>>>()), nullptr);
    EXPECT_EQ(GameDataUtils::RandomItem(List<int32_t>{}), 0);
    EXPECT_EQ(GameDataUtils::RandomItem(List<std::string>{}), "");
    // The empty picks drew nothing: the seeded sequence starts where it did.
    EXPECT_EQ(GameDataUtils::RandomItem(List<int32_t>{10, 20, 30, 40, 50, 60, 70, 80}), expected);

    auto one = std::make_shared<ItemInfo>();
    // With one element there is nothing to choose, and the very same object comes back.
    EXPECT_EQ(GameDataUtils::RandomItem(std::make_shared<List<Ptr<ItemInfo>>>(List<Ptr<ItemInfo>>{one})), one);
}

TEST(GameDataUtils, RandomItemPicksEveryElementAndBackToBackCallsDiffer) {
    List<int32_t> values(1000);
    for (int32_t i = 0; i < 1000; ++i) values[static_cast<size_t>(i)] = i;
    // Calls within one clock tick: a generator reseeded from the clock would repeat its pick.
    std::set<int32_t> picks;
    for (int i = 0; i < 20; ++i) picks.insert(GameDataUtils::RandomItem(values));
    // Twenty picks out of 1000 values rarely collide, so more than 10 distinct ones leaves ample
    // room for chance, whereas a repeating generator would give 1.
    EXPECT_GT(picks.size(), 10u);

    std::array<int, 4> counts{};
    for (int i = 0; i < 4000; ++i) ++counts[static_cast<size_t>(GameDataUtils::RandomItem(List<int32_t>{0, 1, 2, 3}))];
    // Each value is expected about 1000 times with a standard deviation near 27, so an even
    // generator practically never falls to 800.
    for (int n : counts) EXPECT_GT(n, 800);

    // Seeding again with 42 must replay the same five picks.
    GameDataUtils::SeedRandom(42);
    std::vector<int32_t> first;
    for (int i = 0; i < 5; ++i) first.push_back(GameDataUtils::RandomItem(values));
    GameDataUtils::SeedRandom(42);
    std::vector<int32_t> again;
    for (int i = 0; i < 5; ++i) again.push_back(GameDataUtils::RandomItem(values));
    EXPECT_EQ(first, again);
}

// Four threads draw at the same time, mixing picks with an occasional uuid. Each thread counts its
// failures in its own slot of bad, so the counters need no lock and the check is made once, in the
// main thread.
TEST(GameDataUtils, RandomItemServesSeveralThreads) {
    const List<int32_t> values = {1, 2, 3, 4, 5, 6, 7};
    std::array<int, 4> bad{};
    std::vector<std::thread> threads;
    // values and bad are captured by reference and outlive the joined threads; t is copied because
    // the loop goes on changing it.
    for (size_t t = 0; t < bad.size(); ++t)
        threads.emplace_back([&values, &bad, t] {
            for (int i = 0; i < 2000; ++i) {
                const int32_t v = GameDataUtils::RandomItem(values);
                if (v < 1 || v > 7) ++bad[t];
                if (i % 100 == 0 && GameDataUtils::GenUuid().size() != 32) ++bad[t];
            }
        });
    // Joining first makes the threads' writes to bad visible to the comparison.
    for (std::thread& th : threads) th.join();
    EXPECT_EQ(bad, (std::array<int, 4>{}));
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
