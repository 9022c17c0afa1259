/*
 * Checks that the level tables are linked from level to stage to the stage's rows, and that the
 * lookups filter and order them as promised. The first test builds all groups from the shared
 * fixture; the others that need a dictionary build the level group alone through Build, from a few
 * JSON rows. Comparing list pointers tells a shared list from a freshly filtered one, and
 * comparing ids checks content and order. The last tests cover missing parents, missing parts and
 * unknown ids.
 */
#include "model/game/LevelDictionary.h"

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

// Runs the two steps in the order they depend on: fill and link, then afterLoaded. An empty
// GameData is enough because the level group does not read it. A null collection is allowed and
// gives empty tables.
LevelDictionary Build(const GameCollection* collection) {
    LevelDictionary level;
    level.RegenData(GameData(), collection, false);
    level.afterLoaded();
    return level;
}

// ---- the shared fixture

TEST(LevelDictionary, LinksTheFixtureLevels) {
    GameData data;
    data.RegenGameData(*Testing::FixtureCollection());
    const LevelDictionary& level = *data.Level();

    EXPECT_EQ(Tids(level.LevelCards.List()), (Ids{1, 2}));
    EXPECT_EQ(level.LevelInfos.Count(), 2u);
    EXPECT_EQ(level.SubLevels.Count(), 3u);
    EXPECT_EQ(level.LevelDatas.Count(), 4u);
    EXPECT_EQ(level.LevelRewards.Count(), 3u);
    EXPECT_EQ(level.LevelTreasures.Count(), 3u);
    // Star rules are filed by their star count.
    ASSERT_TRUE(level.LevelStars[2]);
    EXPECT_FLOAT_EQ(level.LevelStars[2]->hpRate(), 0.8f);

    Ptr<LevelInfo> forest = level.LevelInfos[20001];
    ASSERT_TRUE(forest);
    EXPECT_EQ(forest->levelName(), "Forest Edge");
    // The type follows from the id range: 20001 gives 1 and 30001 gives 3. The test on level types
    // below walks the borders.
    EXPECT_EQ(forest->levelType(), 1);
    EXPECT_EQ(level.LevelInfos[30001]->levelType(), 3);

    // Same pointer, so the lookup hands out the level's own list and makes no copy.
    EXPECT_EQ(level.GetSublevels(20001), forest->SubLevels);
    EXPECT_EQ(Tids(level.GetSublevels(20001)), (Ids{20101, 20102}));
    EXPECT_EQ(level.GetSublevels(20001)->front(), level.SubLevels[20101]);
    EXPECT_EQ(Tids(level.GetSublevels(30001)), (Ids{30101}));

    // Stage 20101: round 1 holds rows 1 (order 2) and 2 (order 1), round 2 the boss row 3.
    Ptr<SubLevel> gate = level.SubLevels[20101];
    EXPECT_EQ(level.GetSublevelDatas(20101, 0), gate->LevelDatas);
    EXPECT_EQ(Tids(level.GetSublevelDatas(20101, 0)), (Ids{1, 2, 3}));
    // Row 2 has the lower orderIndex, so it comes before row 1, while the unfiltered list above
    // keeps the download order.
    EXPECT_EQ(Tids(level.GetSublevelDatas(20101, 1)), (Ids{2, 1}));
    EXPECT_EQ(Tids(level.GetSublevelDatas(20101, 2)), (Ids{3}));
    // A filtered list is new, but the placements in it are the records of the table.
    EXPECT_EQ(level.GetSublevelDatas(20101, 1)->front(), level.LevelDatas[2]);
    EXPECT_EQ(Tids(level.GetSublevelDatas(20101, 3)), Ids{});
    EXPECT_EQ(Tids(level.GetSublevelDatas(30101, 0)), Ids{});

    ASSERT_TRUE(level.GetSublevelBossDatas(20101));
    // The boss is found across all rounds of the stage: row 3 is in round 2, and the lookup takes
    // no round.
    EXPECT_EQ(level.GetSublevelBossDatas(20101)->tid(), 3);
    // Row 4 is isBoss 2: a boss in battle, but not the boss row of the stage.
    EXPECT_EQ(level.GetSublevelBossDatas(20102), nullptr);
    EXPECT_EQ(level.GetSublevelBossDatas(30101), nullptr);

    EXPECT_EQ(level.GetSublevelRewards(20101), gate->LevelRewards);
    EXPECT_EQ(Tids(level.GetSublevelRewards(20101)), (Ids{1, 2}));
    EXPECT_EQ(Tids(level.GetSublevelRewards(20102)), (Ids{3}));

    // Star count 0 gives the level's own list. Any other count, as below, gives a filtered one.
    EXPECT_EQ(level.GetLevelTreasures(20001, 0), forest->LevelTreasures);
    EXPECT_EQ(Tids(level.GetLevelTreasures(20001, 0)), (Ids{1, 2, 3}));
    EXPECT_EQ(Tids(level.GetLevelTreasures(20001, 3)), (Ids{2, 3}));
    EXPECT_EQ(Tids(level.GetLevelTreasures(20001, 1)), (Ids{1}));
    // The level exists but has no chest for two stars: the answer is an empty list, not null,
    // which would mean an unknown level.
    ASSERT_TRUE(level.GetLevelTreasures(20001, 2));
    EXPECT_TRUE(level.GetLevelTreasures(20001, 2)->empty());
    ASSERT_TRUE(level.GetLevelTreasures(30001, 0));
    EXPECT_TRUE(level.GetLevelTreasures(30001, 0)->empty());
}

// ---- small collections

TEST(LevelDictionary, LevelTypeComesFromTheIdAlone) {
    struct Case {
        int32_t id;
        int32_t levelType;
    };
    // The ids sit on the borders of the ranges: 20001 to 25000 give 1, 25001 to 30000 give 2, and
    // 30001 upwards gives 3. Ids of 20000 and below, including 0 and negative ones, give 0.
    const std::vector<Case> cases{{20001, 1}, {20050, 1}, {25000, 1}, {25001, 2}, {25003, 2}, {30000, 2},
                                  {30001, 3}, {45000, 3}, {20000, 0}, {1, 0},     {0, 0},     {-20001, 0}};
    auto rows = std::make_shared<List<Ptr<GDLevelInfo>>>();
    for (const Case& c : cases) {
        // A levelType column on the design row is no column of the level table: it changes nothing.
        rows->push_back(Rows<GDLevelInfo>(R"([{"levelType":3,"reqLv":7}])")->front());
        rows->back()->tid(c.id);
    }
    GameCollection collection;
    collection.Level()->LevelInfos(rows);
    LevelDictionary level = Build(&collection);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(level.LevelInfos[c.id]);
        EXPECT_EQ(level.LevelInfos[c.id]->levelType(), c.levelType);
        // The other column of the same row does arrive, which shows the row was read and only its
        // levelType was passed over.
        EXPECT_EQ(level.LevelInfos[c.id]->reqLv(), 7);
    }
}

// The placement rows are deliberately out of order and mix rounds, ties and isBoss values, so each
// expected list can come from only one rule.
TEST(LevelDictionary, PlacementsByRoundAndBoss) {
    GameCollection collection;
    collection.Level()->SubLevels(Rows<GDSubLevel>(R"([{"tid":1},{"tid":2},{"tid":3}])"));
    // Stage 1: rounds 0, 1 and 2, with orderIndex ties in round 2 and two bosses (orders 3 and 5).
    // Stage 2: two bosses of equal order. Stage 3: no placement.
    collection.Level()->LevelDatas(Rows<GDLevelData>(R"([
        {"tid":10,"subLevelId":1,"levelIndex":2,"orderIndex":4},
        {"tid":11,"subLevelId":1,"levelIndex":2,"orderIndex":1,"isBoss":1},
        {"tid":12,"subLevelId":1,"levelIndex":0,"orderIndex":9},
        {"tid":13,"subLevelId":1,"levelIndex":2,"orderIndex":4,"isBoss":2},
        {"tid":14,"subLevelId":1,"levelIndex":1,"orderIndex":3,"isBoss":1},
        {"tid":15,"subLevelId":1,"levelIndex":2,"orderIndex":1},
        {"tid":16,"subLevelId":1,"levelIndex":1,"orderIndex":5,"isBoss":1},
        {"tid":17,"subLevelId":1,"levelIndex":1,"orderIndex":2,"isBoss":1},
        {"tid":20,"subLevelId":2,"levelIndex":1,"orderIndex":5,"isBoss":1},
        {"tid":21,"subLevelId":2,"levelIndex":2,"orderIndex":5,"isBoss":1},
        {"tid":22,"subLevelId":2,"levelIndex":3,"orderIndex":7,"isBoss":3}])"));
    LevelDictionary level = Build(&collection);
    Ptr<SubLevel> stage = level.SubLevels[1];

    // Below round 1: the stage's own list, in download order.
    for (int32_t round : {0, -1, -100}) {
        // The pointer comparison rules out a copy; negative rounds are treated like 0.
        EXPECT_EQ(level.GetSublevelDatas(1, round), stage->LevelDatas) << round;
        EXPECT_EQ(Tids(level.GetSublevelDatas(1, round)), (Ids{10, 11, 12, 13, 14, 15, 16, 17}));
    }
    // A round: a new list by orderIndex, ties in download order.
    EXPECT_EQ(Tids(level.GetSublevelDatas(1, 2)), (Ids{11, 15, 10, 13}));
    EXPECT_EQ(Tids(level.GetSublevelDatas(1, 1)), (Ids{17, 14, 16}));
    // Two equal calls give two different lists, so the result is not kept between calls.
    EXPECT_NE(level.GetSublevelDatas(1, 2), level.GetSublevelDatas(1, 2));
    // Filtering and sorting must not touch the stage's own list, which still has its download
    // order afterwards.
    EXPECT_EQ(Tids(stage->LevelDatas), (Ids{10, 11, 12, 13, 14, 15, 16, 17}));

    // The stage's own filter takes round 0 literally.
    EXPECT_EQ(Tids(stage->GetLevelDatas(0)), (Ids{12}));
    EXPECT_EQ(Tids(stage->GetLevelDatas(2)), (Ids{11, 15, 10, 13}));
    // A round without placements gives an empty list, so the caller can loop over it without a
    // null check.
    ASSERT_TRUE(stage->GetLevelDatas(-1));
    EXPECT_TRUE(stage->GetLevelDatas(-1)->empty());
    ASSERT_TRUE(level.SubLevels[3]->GetLevelDatas(1));
    EXPECT_TRUE(level.SubLevels[3]->GetLevelDatas(1)->empty());

    // Highest orderIndex among isBoss 1 rows; the first of equals; other isBoss values are no boss.
    EXPECT_EQ(level.GetSublevelBossDatas(1), level.LevelDatas[16]);
    // Rows 20 and 21 tie at order 5 and the first is kept. Row 22 has the higher order 7, but its
    // isBoss is 3 and does not count.
    EXPECT_EQ(level.GetSublevelBossDatas(2), level.LevelDatas[20]);
    EXPECT_EQ(level.GetSublevelBossDatas(3), nullptr);
}

// A stage starts with an empty list, so the null has to be set by hand to reach this case. The
// filter must not dereference it and still answers a list.
TEST(LevelDictionary, AStageWithoutAPlacementListAnswersEmpty) {
    auto stage = std::make_shared<SubLevel>();
    stage->LevelDatas = nullptr;
    ASSERT_TRUE(stage->GetLevelDatas(1));
    EXPECT_TRUE(stage->GetLevelDatas(1)->empty());
}

// Each child table has one row with a known parent and one without. The orphans come both before
// and after the linked rows, so an orphan must not stop the rows behind it from being linked.
TEST(LevelDictionary, RowsOfUnknownParentsStayInTheirOwnTables) {
    GameCollection collection;
    collection.Level()->LevelInfos(Rows<GDLevelInfo>(R"([{"tid":20001}])"));
    collection.Level()->SubLevels(Rows<GDSubLevel>(R"([{"tid":20101,"levelId":20001},{"tid":20201,"levelId":20002}])"));
    collection.Level()->LevelDatas(Rows<GDLevelData>(R"([{"tid":1,"subLevelId":20101},{"tid":2,"subLevelId":20999}])"));
    collection.Level()->LevelRewards(
        Rows<GDLevelReward>(R"([{"tid":1,"subLevelId":20999},{"tid":2,"subLevelId":20101}])"));
    collection.Level()->LevelTreasures(
        Rows<GDLevelTreasure>(R"([{"tid":1,"levelId":20002},{"tid":2,"levelId":20001}])"));
    LevelDictionary level = Build(&collection);

    // The rows without a parent can still be found by their own id.
    EXPECT_TRUE(level.SubLevels[20201]);
    EXPECT_TRUE(level.LevelDatas[2]);
    EXPECT_TRUE(level.LevelRewards[1]);
    EXPECT_TRUE(level.LevelTreasures[1]);
    EXPECT_EQ(Tids(level.GetSublevels(20001)), (Ids{20101}));
    EXPECT_EQ(Tids(level.GetSublevelDatas(20101, 0)), (Ids{1}));
    EXPECT_EQ(Tids(level.GetSublevelRewards(20101)), (Ids{2}));
    EXPECT_EQ(Tids(level.GetLevelTreasures(20001, 0)), (Ids{2}));
    // The orphan stage exists and answers, with nothing under it.
    EXPECT_TRUE(level.GetSublevelDatas(20201, 0)->empty());
    // Stage 20201 has no level, but its lists exist from the start, so the answer is empty and not
    // the null of an unknown stage.
    EXPECT_TRUE(level.GetSublevelRewards(20201)->empty());
    EXPECT_EQ(level.GetSublevelBossDatas(20201), nullptr);
}

// Unlike the orphan stage above, nothing exists here under the ids asked for, so every lookup has
// to answer null and not an empty list.
TEST(LevelDictionary, UnknownIdsAndAnAbsentLevelPartAnswerNull) {
    GameCollection withoutLevel;
    withoutLevel.Level(nullptr);
    GameCollection emptyLists;
    // Three ways of having no level data: the level part is null, the part is left as constructed,
    // or there is no collection at all.
    for (const GameCollection* collection : std::vector<const GameCollection*>{&withoutLevel, &emptyLists, nullptr}) {
        LevelDictionary level = Build(collection);
        EXPECT_EQ(level.LevelCards.Count() + level.LevelInfos.Count() + level.SubLevels.Count() +
                      level.LevelStars.Count() + level.LevelDatas.Count() + level.LevelRewards.Count() +
                      level.LevelTreasures.Count(),
                  0u);
        EXPECT_EQ(level.LevelInfos[20001], nullptr);
        // Round 0 and round 1 take different paths for a known stage; for an unknown one both must
        // end in null before the round matters.
        for (int32_t round : {0, 1}) EXPECT_EQ(level.GetSublevelDatas(20101, round), nullptr);
        EXPECT_EQ(level.GetSublevelBossDatas(20101), nullptr);
        EXPECT_EQ(level.GetSublevelRewards(20101), nullptr);
        EXPECT_EQ(level.GetSublevels(20001), nullptr);
        // The same holds for the star count: an unknown level gives null both for all chests and
        // for a filtered request.
        for (int32_t star : {0, 1}) EXPECT_EQ(level.GetLevelTreasures(20001, star), nullptr);
    }
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
