/*
 * Checks the live score's counts and the number of change events it raises, then the playback
 * score that steps through a record. The live tests subscribe a counter and compare it after the
 * calls; the record tests build on ThreeItems and move through it with Next and Reset.
 */
#include "battle/DestroyScore.h"

#include <gtest/gtest.h>

#include "battle/Cell.h"
#include "battle/DestroyGroup.h"
#include "battle/RecordDestroyScore.h"

namespace Zentro::Glimmark {
namespace {

TEST(DestroyScore, AGroupCountsItsGemsAndChainedGemsPerColour) {
    DestroyScore score;
    int changed = 0;
    score.Changed().Subscribe([&](const IDestroyScore& s) {
        EXPECT_EQ(&s, &score);
        ++changed;
    });
    DestroyGroup group(nullptr);
    for (int i = 0; i < 4; ++i) {
        auto cell = std::make_shared<Cell>(nullptr, i, 0);
        cell->Color(3);
        // Gems 0 and 1 are chained, so four gems of colour 3 give a cell count of 4 and a chain
        // count of 2.
        if (i < 2) cell->Chaining(ChainingType::Horizontal);
        group.Add(cell);
    }
    score.AddDestroyGroup(group);
    score.Combo(score.Combo() + 1);  // as the board does
    EXPECT_EQ(score.GetCellCount(3), 4);
    EXPECT_EQ(score.GetChainCount(3), 2);
    EXPECT_EQ(score.Combo(), 1);
    // One event for the whole group and one for the combo, not one per gem.
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(score.GetCellCount(1), 0);
    EXPECT_EQ(score.GetChainCount(5), 0);

    DestroyGroup empty(nullptr);
    score.AddDestroyGroup(empty);
    EXPECT_EQ(changed, 2);
}

TEST(DestroyScore, ResetEmptiesAndRaisesTwice) {
    DestroyScore score;
    score.AddDestroyCells(3, 7);
    score.AddChainCount(3, 1);
    EXPECT_EQ(score.GetCellCount(3), 7);
    EXPECT_EQ(score.GetChainCount(3), 1);
    score.Combo(4);
    int changed = 0;
    // Subscribed after the setup calls, so the counter sees just Reset: one event from Combo(0)
    // and one from its own OnChanged.
    score.Changed().Subscribe([&](const IDestroyScore&) { ++changed; });
    score.Reset();
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(score.GetCellCount(3), 0);
    EXPECT_EQ(score.GetChainCount(3), 0);
    EXPECT_EQ(score.Combo(), 0);

    Cell chained(nullptr, 0, 0);
    chained.Color(2);
    chained.Chaining(ChainingType::Vertical);
    score.AddDestroyCell(chained);
    EXPECT_EQ(changed, 3);
    EXPECT_EQ(score.GetChainCount(2), 1);
    score.AddDestroyCount(2, 5);  // no event
    EXPECT_EQ(changed, 3);
    // One from the chained gem plus the 5 added silently.
    EXPECT_EQ(score.GetCellCount(2), 6);
}

// The arguments are stamp, colour, gems and chained gems.
Model::Ptr<DestroyRecord> ThreeItems() {
    auto record = std::make_shared<DestroyRecord>();
    record->Record(100, 2, 5, 3);
    record->Record(200, 4, 3, 0);
    record->Record(300, 1, 4, 4);
    return record;
}

TEST(RecordDestroyScore, TellsOnlyTheCurrentItem) {
    RecordDestroyScore score(ThreeItems());
    EXPECT_EQ(score.Index(), -1);
    EXPECT_EQ(score.Combo(), 0);
    score.Next();
    EXPECT_EQ(score.GetCellCount(2), 5);
    EXPECT_EQ(score.GetChainCount(2), 3);
    EXPECT_EQ(score.GetCellCount(4), 0);
    EXPECT_EQ(score.GetChainCount(1), 0);
    // With the call above this makes four steps: the index reaches 3, the combo 4, and 3 modulo
    // three items selects the first again.
    for (int i = 0; i < 3; ++i) score.Next();
    EXPECT_EQ(score.Index(), 3);
    EXPECT_EQ(score.Combo(), 4);
    EXPECT_EQ(score.GetCellCount(2), 5);  // round again: item 0
    score.Reset();
    EXPECT_EQ(score.Index(), -1);
}

TEST(RecordDestroyScore, BeforeTheFirstItemOrOverNothingEveryColourIsZero) {
    RecordDestroyScore before(ThreeItems());
    RecordDestroyScore empty(std::make_shared<DestroyRecord>());
    // A null record must answer like an empty one.
    RecordDestroyScore none(nullptr);
    empty.Next();
    none.Next();
    for (int32_t color = 0; color <= 5; ++color) {
        EXPECT_EQ(before.GetCellCount(color), 0);
        EXPECT_EQ(before.GetChainCount(color), 0);
        EXPECT_EQ(empty.GetCellCount(color), 0);
        EXPECT_EQ(empty.GetChainCount(color), 0);
        EXPECT_EQ(none.GetCellCount(color), 0);
    }
    int changed = 0;
    before.Changed().Subscribe([&](const IDestroyScore&) { ++changed; });
    before.Next();
    before.Reset();
    // Stepping and resetting a playback score raises no Changed.
    EXPECT_EQ(changed, 0);
}

}  // namespace
}  // namespace Zentro::Glimmark
