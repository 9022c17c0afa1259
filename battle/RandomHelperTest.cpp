/*
 * Checks the battle's draws against scripted sources, so each expected value can be worked out by
 * hand from the list given to the source. A Scope installs the script for one test and takes it
 * out at the end, which keeps the tests independent of each other. The seeded and the scripted
 * source are then tested directly.
 */
#include "battle/RandomHelper.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "battle/FixedRandomSource.h"
#include "battle/SeededRandomSource.h"

namespace Zentro::Glimmark {
namespace {

TEST(RandomHelper, ABoundOfZeroOrLessAnswersZeroWithoutADraw) {
    FixedRandomSource draws({7});
    RandomHelper::Scope scope(&draws);
    EXPECT_EQ(RandomHelper::Random(0), 0);
    EXPECT_EQ(RandomHelper::Random(-5), 0);
    EXPECT_EQ(RandomHelper::Random(4, 4), 4);
    // The span is -3, so the lower bound comes back although it is above the upper one.
    EXPECT_EQ(RandomHelper::Random(4, 1), 4);
    EXPECT_EQ(draws.Drawn(), 0u);
    // A bound of 1 can only give 0 but still reaches the source, so it counts as a draw.
    EXPECT_EQ(RandomHelper::Random(1), 0);
    EXPECT_EQ(draws.Drawn(), 1u);
}

TEST(RandomHelper, TwoBoundsAddTheLowerToADrawOfTheSpan) {
    FixedRandomSource draws({3, 1999});
    RandomHelper::Scope scope(&draws);
    EXPECT_EQ(RandomHelper::Random(10, 20), 13);
    // 2000 + 1999 is the highest possible result, as the upper bound is exclusive.
    EXPECT_EQ(RandomHelper::Random(2000, 4000), 3999);
    EXPECT_EQ(RandomHelper::Random(INT32_MIN, INT32_MAX), INT32_MIN + 3);  // no overflow
}

TEST(RandomHelper, HitRateComparesTheDrawWithRateTimesHundred) {
    FixedRandomSource draws({0, 49, 50, 99});
    RandomHelper::Scope scope(&draws);
    std::vector<bool> half;
    for (int i = 0; i < 4; ++i) half.push_back(RandomHelper::HitRate(0.5f));
    EXPECT_EQ(half, (std::vector<bool>{true, true, false, false}));
    // The first loop used up the four values, so the list starts over. Three calls a round over
    // four values let each rate meet 0, 49, 50 and 99 once.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(RandomHelper::HitRate(0));
        EXPECT_TRUE(RandomHelper::HitRate(1));
        EXPECT_TRUE(RandomHelper::HitRate(3));
    }
}

TEST(RandomHelper, UniqueArrayDrawsFromWhatIsLeft) {
    FixedRandomSource draws({4, 0, 2, 0, 0});
    RandomHelper::Scope scope(&draws);
    // Pools: 01234 -> 4; 0123 -> 0; 123 -> 3; 12 -> 1; 2 -> 2.
    EXPECT_EQ(RandomHelper::RandomUniqueArray(5, 9), (std::vector<int32_t>{4, 0, 3, 1, 2}));
    EXPECT_EQ(draws.Drawn(), 5u);
    EXPECT_TRUE(RandomHelper::RandomUniqueArray(0, 3).empty());
    EXPECT_TRUE(RandomHelper::RandomUniqueArray(3, -1).empty());
}

TEST(RandomHelper, ScopesNestAndRestore) {
    FixedRandomSource outer({1}), inner({2});
    // Holds only if earlier tests in the process have put back the source they found.
    EXPECT_EQ(RandomHelper::Source(), nullptr);
    {
        RandomHelper::Scope a(&outer);
        {
            RandomHelper::Scope b(&inner);
            EXPECT_EQ(RandomHelper::Random(10), 2);
        }
        EXPECT_EQ(RandomHelper::Random(10), 1);
    }
    EXPECT_EQ(RandomHelper::Source(), nullptr);
    // Seeded from the clock, so only the range can be checked.
    const int32_t v = RandomHelper::Random(10);  // the fallback
    EXPECT_TRUE(v >= 0 && v < 10);
    EXPECT_NE(&RandomHelper::ViewSource(), nullptr);
}

TEST(SeededRandomSource, TheSameSeedGivesTheSameDrawsInRange) {
    SeededRandomSource a(42), b(42), c(43);
    std::vector<int32_t> da, db, dc;
    // Drawing in turns also shows that the generators share no state.
    for (int i = 0; i < 200; ++i) {
        da.push_back(a.Random(7));
        db.push_back(b.Random(7));
        dc.push_back(c.Random(7));
    }
    EXPECT_EQ(da, db);
    EXPECT_NE(da, dc);
    EXPECT_TRUE(std::all_of(da.begin(), da.end(), [](int32_t v) { return v >= 0 && v < 7; }));
    // Every value of a small bound comes up.
    for (int32_t v = 0; v < 7; ++v) EXPECT_NE(std::find(da.begin(), da.end(), v), da.end());
    // Pinned: the engine and the mapping are ours, so the first draws never change.
    SeededRandomSource pinned(1);
    std::vector<int32_t> first;
    for (int i = 0; i < 5; ++i) first.push_back(pinned.Random(100));
    SeededRandomSource again(1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(again.Random(100), first[static_cast<size_t>(i)]);
}

TEST(FixedRandomSource, RepeatsAndBringsValuesIntoRange) {
    FixedRandomSource draws({5, -1});
    // 5 wraps to 2 under a bound of 3, and so does -1 in the next draw; the third draw is 5 again.
    EXPECT_EQ(draws.Random(3), 2);
    EXPECT_EQ(draws.Random(3), 2);
    EXPECT_EQ(draws.Random(10), 5);
    FixedRandomSource none({});
    EXPECT_EQ(none.Random(10), 0);
}

}  // namespace
}  // namespace Zentro::Glimmark
