/*
 * Checks burning groups on three levels: a single group's timer, a DestroyList fed by hand with
 * loose gems, and whole boards that scan, swap and update. Board tests start from a pattern
 * without lines and paint in the colours they need, so the painted gems alone form the groups. The
 * fixture builds a fresh board for each test and resets the global hooks on both sides of it.
 */
#include "battle/DestroyList.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/BattleHooks.h"
#include "battle/Puzzle.h"
#include "battle/SeededRandomSource.h"
#include "battle/TestPuzzleRenderer.h"

namespace Zentro::Glimmark {
namespace {

using Testing::Paint;
using Testing::TestPuzzleRenderer;

// Each row counts 1 to 5 in a cycle and each column holds five different colours, so no two
// neighbours match. Indexed as [row][column], the reverse of At(column, row).
const std::vector<std::string> kNoMoves = {
    "1234512", "3451234", "5123451", "2345123", "4512345",
};

class DestroyListTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The hooks are global: a time scale left by another test would change how fast groups
        // burn here.
        BattleHooks::Reset();
        view = std::make_shared<TestPuzzleRenderer>();
        puzzle = Puzzle::Create(view, 5, 7, nullptr, std::make_shared<SeededRandomSource>(5));
        Paint(*puzzle, kNoMoves);
    }
    void TearDown() override { BattleHooks::Reset(); }

    Model::Ptr<Cell> At(int32_t column, int32_t row) { return puzzle->GetCell(column, row); }
    // Free cells of colour 9, outside any board.
    std::vector<Model::Ptr<Cell>> Loose(int32_t n) {
        std::vector<Model::Ptr<Cell>> cells;
        for (int32_t i = 0; i < n; ++i) {
            cells.push_back(std::make_shared<Cell>(puzzle.get(), i, 9));
            cells.back()->Color(9);
        }
        return cells;
    }

    std::shared_ptr<TestPuzzleRenderer> view;
    Model::Ptr<Puzzle> puzzle;
};

TEST_F(DestroyListTest, AGroupBurnsOutOnItsFiftiethSixteenMillisecondStep) {
    DestroyGroup group(nullptr);
    EXPECT_EQ(group.BurningRemain(), 800);
    // 49 steps of 16 ms use up 784 of the 800 ms, which leaves exactly one step.
    for (int i = 0; i < 49; ++i) group.Update(16);
    EXPECT_FALSE(group.IsBurningDown());
    group.Update(16);
    EXPECT_TRUE(group.IsBurningDown());
    EXPECT_EQ(group.BurningRemain(), 0);
}

TEST_F(DestroyListTest, TheDirectorsScaleIsTruncatedPerStep) {
    BattleHooks::DestroyTimeScale([] { return 1.5f; });
    DestroyGroup group(nullptr);
    group.Update(17);
    // 17 * 1.5 is 25.5, cut to 25, and 800 - 25 = 775.
    EXPECT_EQ(group.BurningRemain(), 775);
}

TEST_F(DestroyListTest, AJoiningGemRestartsTheTimerAndAMemberChangesNothing) {
    auto cells = Loose(4);
    DestroyGroup group(nullptr);
    group.AddRange(std::span(cells.data(), 3));
    // A value far from 800 shows whether the timer was restarted.
    group.BurningRemain(10);
    group.Add(cells[1]);
    EXPECT_EQ(group.BurningRemain(), 10);
    group.Add(cells[3]);
    EXPECT_EQ(group.BurningRemain(), 800);
    EXPECT_EQ(group.Cells().size(), 4u);
}

TEST_F(DestroyListTest, ALineOfFourIsOneGroupOfFour) {
    auto rows = kNoMoves;
    // The row becomes 3666634. Its two lines of three, columns 1 to 3 and 2 to 4, overlap and so
    // make one shape.
    rows[1][1] = rows[1][2] = rows[1][3] = rows[1][4] = '6';
    Paint(*puzzle, rows);
    EXPECT_TRUE(puzzle->ScanAndDestroy());
    ASSERT_EQ(puzzle->GetDestroyList().GroupCount(), 1);
    EXPECT_EQ(puzzle->GetDestroyList().GetGroup(0)->Cells().size(), 4u);
    // A second scan finds only gems already burning in that group.
    EXPECT_FALSE(puzzle->ScanAndDestroy());
    EXPECT_EQ(puzzle->GetDestroyList().GroupCount(), 1);
}

TEST_F(DestroyListTest, ASwappedGemJoiningABurningLineMakesAChain) {
    auto rows = kNoMoves;
    rows[2][0] = rows[2][1] = rows[2][2] = '6';
    // One row above the free end of the burning line; swapping it down makes four in a row.
    rows[1][3] = '6';
    Paint(*puzzle, rows);
    puzzle->LazyScanAndDestroy();
    puzzle->Update(16);
    puzzle->Update(16);
    auto group = puzzle->GetDestroyList().GetGroup(0);
    ASSERT_EQ(group->Cells().size(), 3u);
    EXPECT_EQ(group->BurningRemain(), 800 - 32);

    // Held before the swap, because At looks up by place and would give another gem afterwards.
    auto gem = At(3, 1);
    std::vector<ChainingType> seen;
    gem->ChainChanged.Subscribe([&](const Cell& c) { seen.push_back(c.Chaining()); });
    puzzle->Exchange(gem, At(3, 2));
    view->CompleteAll();

    ASSERT_EQ(puzzle->GetDestroyList().GroupCount(), 1);
    EXPECT_EQ(group->Cells().size(), 4u);
    // No Update runs after the join, so the restarted timer still shows its full length.
    EXPECT_EQ(group->BurningRemain(), 800);
    // The mark spreads from the swapped gem to the three that were already burning.
    for (const auto& c : group->Cells()) EXPECT_EQ(c->Chaining(), ChainingType::Horizontal);
    EXPECT_EQ(group->Chain(), 4);
    ASSERT_EQ(view->chains.size(), 1u);
    EXPECT_EQ(view->chains[0], std::make_pair(gem.get(), 4));
    EXPECT_EQ(seen, (std::vector<ChainingType>{ChainingType::Undetermine, ChainingType::Horizontal}));
    // After the swap another gem stands at (3, 1), directly above the chained one at (3, 2).
    EXPECT_TRUE(group->HasChainingArround(*At(3, 1)));
}

TEST_F(DestroyListTest, GemsFallingIntoLineRestartTheTimerWithoutAChain) {
    auto rows = kNoMoves;
    rows[2][0] = rows[2][1] = rows[2][2] = '6';
    rows[2][3] = '6';  // as if it had fallen there
    Paint(*puzzle, rows);
    // Only the first three burn first.
    puzzle->ChangeColor(3, 2, 3);
    puzzle->ScanAndDestroy();
    auto group = puzzle->GetDestroyList().GetGroup(0);
    group->BurningRemain(100);
    puzzle->ChangeColor(3, 2, 6);
    EXPECT_TRUE(puzzle->ScanAndDestroy());
    EXPECT_EQ(group->Cells().size(), 4u);
    EXPECT_EQ(group->BurningRemain(), 800);
    // The group is not new any more, but the fourth gem was not swapped, so no chain starts.
    EXPECT_EQ(group->Chain(), 0);
    EXPECT_TRUE(view->chains.empty());
}

TEST_F(DestroyListTest, AShapeTouchingTwoGroupsMergesIntoTheChainedOne) {
    DestroyList list(*puzzle);
    auto c = Loose(7);
    list.AddRange(std::span(c.data(), 3));
    EXPECT_TRUE(list.Commit());
    list.AddRange(std::span(c.data() + 3, 3));
    EXPECT_TRUE(list.Commit());
    ASSERT_EQ(list.GroupCount(), 2);
    auto first = list.GetGroup(0), second = list.GetGroup(1);
    // Marks the second group. The bridge below reaches the first group first, through c[2], so
    // only this mark makes the second one survive.
    c[4]->Chaining(ChainingType::Horizontal);

    const std::array<Model::Ptr<Cell>, 3> bridge{c[2], c[6], c[3]};
    list.AddRange(bridge);
    EXPECT_NE(list.FindUnion(*c[6]), nullptr);
    EXPECT_TRUE(list.Commit());
    EXPECT_EQ(list.FindUnion(*c[6]), nullptr);
    ASSERT_EQ(list.GroupCount(), 1);
    EXPECT_EQ(list.GetGroup(0), second);
    // 3 + 3 gems from the two groups and c[6], the only new one.
    EXPECT_EQ(second->Cells().size(), 7u);
    EXPECT_EQ(list.GetGroup(*c[0]), second);

    // Lines of gems already burning in one group bring nothing new.
    list.AddRange(std::span(c.data(), 3));
    EXPECT_FALSE(list.Commit());
    (void)first;
}

TEST_F(DestroyListTest, LinesSharingAGemAreOneShape) {
    DestroyList list(*puzzle);
    auto c = Loose(5);
    list.AddRange(std::span(c.data(), 3));                          // 0 1 2
    const std::array<Model::Ptr<Cell>, 3> cross{c[3], c[1], c[4]};  // through 1
    list.AddRange(cross);
    const auto* shape = list.FindUnion(*c[4]);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape, list.FindUnion(*c[0]));
    // 3 + 3 gems, with c[1] counted once. The pointer must be read before Commit, which clears the
    // shapes.
    EXPECT_EQ(shape->size(), 5u);
    list.Commit();
    EXPECT_EQ(list.GroupCount(), 1);
}

TEST_F(DestroyListTest, GroupsBurningOutTogetherLeaveNewestFirst) {
    auto rows = kNoMoves;
    rows[0][0] = rows[0][1] = rows[0][2] = '6';
    rows[4][4] = rows[4][5] = rows[4][6] = '7';
    Paint(*puzzle, rows);
    std::vector<int32_t> order;
    puzzle->GroupDestroyed.Subscribe(
        [&](const Puzzle&, const DestroyGroupEventArgs& e) { order.push_back(e.DestroyGroup()->Color()); });
    puzzle->LazyScanAndDestroy();
    // 50 * 16 = 800 ms, so both groups run out in the same step and only the order within Update
    // decides who leaves first.
    for (int i = 0; i < 50; ++i) puzzle->Update(16);
    EXPECT_EQ(order, (std::vector<int32_t>{7, 6}));
}

}  // namespace
}  // namespace Zentro::Glimmark
