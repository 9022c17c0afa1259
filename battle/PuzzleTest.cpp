/*
 * Drives the gem board through a view that records the animations it is asked for and, in its
 * usual mode, leaves them open until a test completes them. Most tests paint a known board, swap
 * gems or schedule a scan, then alternate CompleteAll, which lets waiting steps go on, with
 * Update, which advances the clock and burning. Settle repeats this until the board rests. Colours
 * 6 and 7 lie outside the default 1 to 5, so painted lines and moves cannot mix with the
 * background or with refills. Painted rows are indexed row first, while At, GetCell and Position
 * take the column first.
 */
#include "battle/Puzzle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/FixedRandomSource.h"
#include "battle/RandomHelper.h"
#include "battle/SeededRandomSource.h"
#include "battle/TestPuzzleRenderer.h"

namespace Zentro::Glimmark {
namespace {

using Testing::Colors;
using Testing::HasLine;
using Testing::Paint;
using Testing::Settle;
using Testing::TestPuzzleRenderer;

// Neighbours across differ by 1 and neighbours down by 2 (mod 5): no line and no move anywhere.
const std::vector<std::string> kNoMoves = {
    "1234512", "3451234", "5123451", "2345123", "4512345",
};
// The same with a single move in the bottom right corner (pattern 6), so the board settles unrebuilt.
const std::vector<std::string> kOneMove = {
    "1234512", "3451234", "5123451", "2345177", "4512745",
};

// GoogleTest builds a new fixture for each test, so boards and recorded animations do not carry
// over. A test that loops over several modes has to call SetUp itself to get the same fresh start.
class PuzzleTest : public ::testing::Test {
protected:
    void SetUp() override {
        view = std::make_shared<TestPuzzleRenderer>();
        // The fixed seed makes refills repeatable: gems drawn after a burn are the same on each
        // run, so cascades cannot make a test pass one time and fail the next.
        puzzle = Puzzle::Create(view, 5, 7, nullptr, std::make_shared<SeededRandomSource>(7));
    }
    // A board of the given colours, at rest.
    void Board(const std::vector<std::string>& rows) { Paint(*puzzle, rows); }
    Model::Ptr<Cell> At(int32_t column, int32_t row) { return puzzle->GetCell(column, row); }

    // Held by its concrete type, because the tests read its recorded lists and complete its
    // animations, which the renderer interface given to the board need not offer.
    std::shared_ptr<TestPuzzleRenderer> view;
    Model::Ptr<Puzzle> puzzle;
};

TEST_F(PuzzleTest, CreateBuildsABoardWithoutLinesAndWithAMove) {
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        auto p = Puzzle::Create(view, 5, 7, nullptr, std::make_shared<SeededRandomSource>(seed));
        EXPECT_EQ(p->CellCount(), 35);
        EXPECT_EQ(p->CellColors(), 5);
        EXPECT_FALSE(HasLine(*p));
        ASSERT_TRUE(p->Tip());
        EXPECT_TRUE(p->CheckAllStatic(true));
        // Swapping the tip's gems makes a line.
        auto a = p->GetCell(p->Tip()->Position1()), b = p->GetCell(p->Tip()->Position2());
        ASSERT_TRUE(a && b);
        ASSERT_TRUE(a->IsNear(*b));
        // ExchangeCore swaps without asking the view for an animation, which is why the exchange
        // list is still empty after the loop. It changes the board, so it comes last, after the
        // checks on the untouched one.
        EXPECT_TRUE(p->ExchangeCore(a, b)) << seed;
    }
    EXPECT_TRUE(view->exchanges.empty());
    EXPECT_TRUE(view->moves.empty());
}

TEST_F(PuzzleTest, CreateNeedsARenderer) { EXPECT_THROW(Puzzle::Create(nullptr, 5, 7), Model::ArgumentError); }

TEST_F(PuzzleTest, BuildMapDrawsOnceATryAndThrowsALineAway) {
    // Built directly instead of through Create, so the board is empty and has no source of its
    // own. Its draws come from the source that the Scope below makes current.
    Puzzle p(1, 3);
    // Draws 0, 0 give colours 1, 1 (0 / 20 + 1). The third 0 would complete 111 and is thrown
    // away, then 20 gives 2, so the row is 112 after four draws.
    FixedRandomSource draws({0, 0, 0, 20});
    RandomHelper::Scope scope(&draws);
    p.BuildMap();
    EXPECT_EQ(Colors(p), (std::vector<std::string>{"112"}));
    EXPECT_EQ(draws.Drawn(), 4u);
}

// A colour source with fewer than three colours cannot always fill a place without a line.
class FewColors : public PuzzleConfig {
public:
    explicit FewColors(int32_t colors) : colors_(colors) {}
    // Maps the draw onto 1..colors_. With one colour each draw gives 1, with two the colours
    // alternate between 1 and 2 as the draw is even or odd.
    int32_t GetColor(int32_t randomNum) const override { return randomNum % colors_ + 1; }

private:
    int32_t colors_;
};

TEST_F(PuzzleTest, TooFewColorsFallBackToTheDefaultColors) {
    for (int32_t colors : {1, 2}) {
        auto p =
            Puzzle::Create(view, 5, 7, std::make_shared<FewColors>(colors), std::make_shared<SeededRandomSource>(3));
        EXPECT_EQ(p->CellCount(), 35);
        EXPECT_FALSE(HasLine(*p));
        const PuzzleConfig& config = *p->Config();
        // With one colour the third place of a row cannot avoid a line, so the fallback is certain
        // and the config must have become the plain default. With two colours it depends on the
        // draws whether a place gets stuck, so the type is not checked.
        if (colors == 1) {
            EXPECT_EQ(typeid(config), typeid(PuzzleConfig));
        }
    }
    // A source that always answers alike still gets a board.
    FixedRandomSource same({0});
    // The empty deleter lets the board share a source that lives on the stack; a normal one would
    // delete a local. Each draw of 0 means colour 1, so redrawing alone could not avoid a line
    // even with the default colours.
    auto p = Puzzle::Create(view, 5, 7, nullptr, Model::Ptr<IRandomSource>(&same, [](IRandomSource*) {}));
    EXPECT_EQ(p->CellCount(), 35);
    EXPECT_FALSE(HasLine(*p));
}

// Offsets from an anchor gem, row before column. The partner has the anchor's colour, X is the
// third gem of that colour, and the target is the place X must move to. Pattern 1 has its partner
// one to the right and X one up and two right, and X drops into the place beside the partner.
struct PatternCase {
    int32_t partnerRow, partnerColumn, xRow, xColumn, targetRow, targetColumn;
};

TEST_F(PuzzleTest, EachDeadBoardPatternIsAMove) {
    const PatternCase cases[] = {
        {0, 1, -1, 2, 0, 2},  {0, 1, 0, 3, 0, 2},    {0, 1, 1, 2, 0, 2},  {0, 1, -1, -1, 0, -1},
        {0, 1, 0, -2, 0, -1}, {0, 1, 1, -1, 0, -1},  {0, 2, -1, 1, 0, 1}, {0, 2, 1, 1, 0, 1},
        {1, 0, 2, 1, 2, 0},   {1, 0, 3, 0, 2, 0},    {1, 0, 2, -1, 2, 0}, {1, 0, -1, 1, -1, 0},
        {1, 0, -2, 0, -1, 0}, {1, 0, -1, -1, -1, 0}, {2, 0, 1, -1, 1, 0}, {2, 0, 1, 1, 1, 0},
    };
    Board(kNoMoves);
    ASSERT_TRUE(puzzle->IsDeadPuzzle());
    EXPECT_FALSE(puzzle->Tip());
    int n = 0;
    for (const PatternCase& k : cases) {
        ++n;
        // The rows the pattern spans around its anchor. The target lies within that span, so it
        // needs no part in the sum.
        const int32_t lo = std::min({0, k.partnerRow, k.xRow}), hi = std::max({0, k.partnerRow, k.xRow});
        // Keeps the anchor in row 2 unless the pattern would leave the board. Pattern 10 reaches
        // three rows down, so clamp(2, 0, 1) gives row 1 and X lands in row 4. Column 2 fits all
        // patterns, as their column offsets run from -2 to 3.
        const int32_t r = std::clamp(2, -lo, 4 - hi), c = 2;
        Board(kNoMoves);
        puzzle->ChangeColor(c, r, 6);
        puzzle->ChangeColor(c + k.partnerColumn, r + k.partnerRow, 6);
        puzzle->ChangeColor(c + k.xColumn, r + k.xRow, 6);
        ASSERT_FALSE(puzzle->IsDeadPuzzle()) << "pattern " << n;
        // Position1 is the target and Position2 is X; a tip with the two swapped would fail here.
        EXPECT_EQ(puzzle->Tip()->Position1(), Position(c + k.targetColumn, r + k.targetRow)) << "pattern " << n;
        EXPECT_EQ(puzzle->Tip()->Position2(), Position(c + k.xColumn, r + k.xRow)) << "pattern " << n;
        // Without X there is no move.
        puzzle->ChangeColor(c + k.xColumn, r + k.xRow,
                            kNoMoves[static_cast<size_t>(r + k.xRow)][static_cast<size_t>(c + k.xColumn)] - '0');
        // Only two gems of colour 6 are left, too few for a line, so the board must be dead again.
        // This proves that the move came from X and not from the painted background.
        EXPECT_TRUE(puzzle->IsDeadPuzzle()) << "pattern " << n;
    }
}

TEST_F(PuzzleTest, TheTipIsTheFirstMoveColumnByColumn) {
    Board(kNoMoves);
    // A move far right (pattern 2 in row 4) and one in column 0 (pattern 1 from row 1).
    for (auto [c, r] : {std::pair{3, 4}, {4, 4}, {6, 4}}) puzzle->ChangeColor(c, r, 7);
    // These pairs are column first, unlike PatternCase. A separate colour keeps this move from
    // combining with the one on the right.
    for (auto [c, r] : {std::pair{0, 1}, {1, 1}, {2, 0}}) puzzle->ChangeColor(c, r, 6);
    ASSERT_FALSE(puzzle->IsDeadPuzzle());
    // Pattern 1 from anchor (0, 1) puts the target at column 0 + 2 in row 1, with X directly above
    // it at (2, 0).
    EXPECT_EQ(puzzle->Tip()->Position1(), Position(2, 1));
    EXPECT_EQ(puzzle->Tip()->Position2(), Position(2, 0));
}

TEST_F(PuzzleTest, ASwapWithoutALineIsPlayedBack) {
    Board(kNoMoves);
    auto a = At(0, 0), b = At(1, 0);
    puzzle->Exchange(a, b);
    // Both gems count as moving from the call on, before the view reports anything, and that is
    // what blocks the second Exchange.
    EXPECT_TRUE(a->IsMoving() && b->IsMoving());
    puzzle->Exchange(a, b);  // moving: ignored
    ASSERT_EQ(view->exchanges.size(), 1u);
    view->CompleteAll();
    ASSERT_EQ(view->exchanges.size(), 2u);
    // The way back is a second exchange animation with the gems in the same order. Only after it
    // completes are both at rest in their old places.
    EXPECT_EQ(view->exchanges[1], view->exchanges[0]);
    EXPECT_EQ(view->exchanges[1], std::make_pair(a.get(), b.get()));
    view->CompleteAll();
    EXPECT_EQ(At(0, 0), a);
    EXPECT_EQ(At(1, 0), b);
    EXPECT_FALSE(a->IsMoving());
    EXPECT_EQ(Colors(*puzzle), kNoMoves);
    puzzle->Update(16);
    EXPECT_TRUE(view->burnings.empty());
}

TEST_F(PuzzleTest, TwoGemsOfOneColorNeverMakeANewLine) {
    auto rows = kNoMoves;
    rows[0][1] = '1';  // (0,0) and (1,0) both colour 1
    Board(rows);
    // Trading equal colours leaves the picture as it was, so no line can arise and the second
    // animation is the swap being played back.
    puzzle->Exchange(At(0, 0), At(1, 0));
    view->CompleteAll();
    EXPECT_EQ(view->exchanges.size(), 2u);
}

TEST_F(PuzzleTest, AKeptSwapBurnsRecordsAndRefills) {
    auto rows = kNoMoves;
    rows[2][0] = rows[2][1] = '6';
    rows[1][2] = '6';  // moves down into (2, 2)
    Board(rows);
    puzzle->BeginPlayRecord();
    auto record = puzzle->BeginDestroyRecord();
    auto score = puzzle->BeginScore();
    int exchanged = 0;
    std::vector<bool> statics;
    puzzle->Exchanged.Subscribe([&](const Puzzle&) { ++exchanged; });
    puzzle->AllStatic.Subscribe(
        [&](const Puzzle&, const PuzzleStaticEventArgs& e) { statics.push_back(e.IsAllStatic()); });
    // Moves the clock to 1500 before the swap, so that the record's stamp can be measured against
    // a start other than zero.
    puzzle->Update(1500);

    auto x = At(2, 1), target = At(2, 2);
    puzzle->Exchange(x, target);
    view->CompleteAll();
    EXPECT_EQ(exchanged, 1);
    EXPECT_EQ(At(2, 2), x);
    // All three gems burn as soon as the swap animation completes, without an Update in between.
    EXPECT_EQ(view->burnings.size(), 3u);
    EXPECT_EQ(puzzle->GetDestroyList().GroupCount(), 1);
    EXPECT_FALSE(x->IsExchanged());

    Settle(*puzzle, *view);
    EXPECT_EQ(puzzle->CellCount(), 35);
    EXPECT_TRUE(puzzle->CheckAllStatic(true));
    EXPECT_FALSE(HasLine(*puzzle));
    ASSERT_FALSE(record->IsEmpty());
    const auto& first = *record->DestroyRecordItems().front();
    EXPECT_EQ(first.Color(), 6);
    EXPECT_EQ(first.Count(), 3);
    EXPECT_EQ(first.ChainCount(), 0);
    // The clock stood at 1500 when the line formed, so a stamp of 2300 or more shows that the
    // record is written after the burning and not at its start.
    EXPECT_GE(first.Stamp(), 1500 + 800);
    // Refills draw from 1 to 5, so cascades cannot add to the count of colour 6, however many
    // follow.
    EXPECT_EQ(score->GetCellCount(6), 3);
    EXPECT_EQ(score->Combo(), static_cast<int32_t>(record->DestroyRecordItems().size()));
    EXPECT_EQ(view->combos.front(), 1);
    ASSERT_FALSE(statics.empty());
    EXPECT_TRUE(statics.back());
}

TEST_F(PuzzleTest, TheKeptSwapIsPlayRecordedWithTheNewPlaces) {
    auto rows = kNoMoves;
    rows[2][5] = rows[2][6] = '6';
    rows[2][3] = '6';  // moves right into (4, 2)
    Board(rows);
    auto play = puzzle->BeginPlayRecord();
    puzzle->Update(1500);
    puzzle->Exchange(At(3, 2), At(4, 2));
    view->CompleteAll();
    // The swap is noted after the gems have changed places: the gem passed first went from (3, 2)
    // to (4, 2) and is written with its new place.
    EXPECT_EQ(play->ToString(), "1500:4,2->3,2\n");
}

TEST_F(PuzzleTest, AVerticalTripleRefillsItsColumnFromAbove) {
    auto rows = kNoMoves;
    rows[2][3] = rows[3][3] = rows[4][3] = '6';
    Board(rows);
    auto top = At(3, 0), second = At(3, 1);
    puzzle->LazyScanAndDestroy();
    puzzle->Update(16);
    EXPECT_EQ(puzzle->GetDestroyList().GroupCount(), 1);
    // The bound ends the loop if nothing is ever removed, and the assertion after it then reports
    // the failure.
    for (int i = 0; i < 50 && view->destroys.empty(); ++i) puzzle->Update(16);
    ASSERT_EQ(view->destroys.size(), 3u);
    // The group's gems leave last added first.
    EXPECT_EQ(view->destroys[0]->Row(), 4);
    EXPECT_EQ(view->destroys[2]->Row(), 2);
    // Gems fall only once the view has reported the burnt ones gone, so no move is requested while
    // the removals are open.
    EXPECT_TRUE(view->moves.empty());
    view->CompleteAll();
    ASSERT_EQ(view->moves.size(), 5u);
    EXPECT_EQ(At(3, 3), top);
    EXPECT_EQ(At(3, 4), second);
    // The lower gem is moved first, from row 1 to 4, then the top one from row 0 to 3. The other
    // three moves are new gems for rows 0 to 2.
    EXPECT_EQ(view->moves[0], second.get());
    EXPECT_EQ(view->moves[1], top.get());
    EXPECT_EQ(puzzle->CellCount(), 35);
}

TEST_F(PuzzleTest, AGroupRefillsItsColumnsInTheOrderItsGemsLeave) {
    auto rows = kNoMoves;
    rows[0][2] = rows[0][3] = rows[0][4] = '6';
    Board(rows);
    puzzle->LazyScanAndDestroy();
    for (int i = 0; i < 60 && view->destroys.empty(); ++i) puzzle->Update(16);
    view->CompleteAll();
    // The group lies in the top row with nothing above it, so each column needs just one new gem.
    ASSERT_EQ(view->moves.size(), 3u);
    EXPECT_EQ(view->moves[0]->Column(), 4);
    EXPECT_EQ(view->moves[1]->Column(), 3);
    EXPECT_EQ(view->moves[2]->Column(), 2);
}

TEST_F(PuzzleTest, RemovalsReportedInAnyOrderRefillAndRest) {
    for (bool reverse : {false, true}) {
        SetUp();
        view->reverseDestroyed = reverse;
        auto rows = kNoMoves;
        rows[2][3] = rows[3][3] = rows[4][3] = '6';
        rows[0][0] = rows[0][1] = rows[0][2] = '6';
        Board(rows);
        bool rested = false;
        puzzle->AllStatic.Subscribe([&](const Puzzle&, const PuzzleStaticEventArgs& e) { rested |= e.IsAllStatic(); });
        puzzle->LazyScanAndDestroy();
        Settle(*puzzle, *view);
        EXPECT_EQ(puzzle->CellCount(), 35) << reverse;
        EXPECT_TRUE(puzzle->CheckAllStatic(true)) << reverse;
        EXPECT_TRUE(rested) << reverse;
        EXPECT_FALSE(HasLine(*puzzle));
    }
}

TEST_F(PuzzleTest, ThePendingRemovalKeepsTheBoardFromBeingIdle) {
    auto rows = kOneMove;
    rows[0][2] = rows[0][3] = rows[0][4] = '6';
    Board(rows);
    std::vector<bool> statics;
    puzzle->AllStatic.Subscribe(
        [&](const Puzzle&, const PuzzleStaticEventArgs& e) { statics.push_back(e.IsAllStatic()); });
    // The view takes the gems away but holds the removals' completion.
    struct Holding : TestPuzzleRenderer {
        std::vector<Model::Ptr<DestroyAnimationController>> held;
        // Keeps the controller in its own list, out of reach of CompleteAll, so that the test
        // decides when a gem is gone and, separately, when its removal has completed.
        Model::Ptr<DestroyAnimationController> DoDestroyCellAnimation(const Model::Ptr<Cell>& cell) override {
            auto c = std::make_shared<DestroyAnimationController>();
            destroys.push_back(cell.get());
            held.push_back(c);
            return c;
        }
    };
    auto holding = std::make_shared<Holding>();
    puzzle->Renderer(holding);
    puzzle->LazyScanAndDestroy();
    for (int i = 0; i < 60 && holding->held.empty(); ++i) puzzle->Update(16);
    // Gems leave (cascades included) and fall, but no removal completes.
    for (int i = 0; i < 1000 && statics.empty(); ++i) {
        // Reporting a gem as gone frees its place for a refill, but the removal stays pending
        // until RaiseCompleted.
        for (auto& c : holding->held) c->RaiseDestroyed();
        holding->CompleteAll();
        puzzle->Update(16);
    }
    ASSERT_FALSE(statics.empty());
    EXPECT_FALSE(statics.back());
    // The same board gives both answers: it is full and still, yet removals are pending, and only
    // the stricter test counts those.
    EXPECT_TRUE(puzzle->CheckAllStatic(false));
    EXPECT_FALSE(puzzle->CheckAllStatic(true));
    for (auto& c : holding->held) c->RaiseCompleted();
    Settle(*puzzle, *holding);
    EXPECT_TRUE(statics.back());
}

TEST_F(PuzzleTest, ViewsThatReturnNullOrCompletedControllersStillFinish) {
    for (auto mode : {TestPuzzleRenderer::Mode::ReturnNull, TestPuzzleRenderer::Mode::ReturnCompleted}) {
        SetUp();
        auto rows = kNoMoves;
        rows[2][0] = rows[2][1] = '6';
        rows[1][2] = '6';
        Board(rows);
        view->mode = mode;
        auto record = puzzle->BeginDestroyRecord();
        auto x = At(2, 1);
        puzzle->Exchange(x, At(2, 2));
        EXPECT_EQ(At(2, 1), x);  // nothing runs before the next update
        Settle(*puzzle, *view);
        // x still owns its gem, so a new gem cannot have taken over its address, and a different
        // pointer means that the swapped gem has burnt.
        EXPECT_EQ(At(2, 2) != x, true);
        EXPECT_FALSE(record->IsEmpty());
        EXPECT_EQ(puzzle->CellCount(), 35);
        EXPECT_TRUE(puzzle->CheckAllStatic(true));
        EXPECT_EQ(puzzle->PendingDestroyCount(), 0u);
    }
}

TEST_F(PuzzleTest, ADeadBoardIsRebuilt) {
    Board(kNoMoves);
    // Painting does not start a search for moves. The scheduled scan makes the next Update look at
    // the board, find no line and then find it dead.
    puzzle->LazyScanAndDestroy();
    ::testing::internal::CaptureStdout();
    puzzle->Update(16);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Dead puzzle.\n"), std::string::npos);
    EXPECT_EQ(view->rebuilds, 1);
    // The dead-board test cleared the tip, and it stays empty until the rebuilt board has come to
    // rest and been tested again.
    EXPECT_FALSE(puzzle->Tip());
    EXPECT_FALSE(HasLine(*puzzle));
    EXPECT_FALSE(puzzle->CheckAllStatic(false));  // frozen until the view has shown it
    view->CompleteAll();
    Settle(*puzzle, *view);
    EXPECT_TRUE(puzzle->Tip());
    EXPECT_TRUE(puzzle->CheckAllStatic(true));
}

TEST_F(PuzzleTest, AFallWithAGapBelowRefillsAgain) {
    auto low = At(3, 4), mid = At(3, 2);
    // A null group removes a single gem outside any burning group. Nothing refills its column by
    // itself, so both gaps are still open after CompleteAll.
    puzzle->DestroyCell(nullptr, low);
    puzzle->DestroyCell(nullptr, mid);
    view->CompleteAll();
    ASSERT_FALSE(At(3, 4));
    ASSERT_FALSE(At(3, 2));
    auto above = At(3, 1);
    puzzle->FillPosition(Position(3, 2));
    EXPECT_EQ(At(3, 2), above);
    ::testing::internal::CaptureStdout();
    // The gem reaches row 2 while row 4 is still empty, with a gem between them in row 3. Finding
    // that gap sends the column falling again: row 3 drops to 4 and the new arrival to 3.
    view->CompleteAll();
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Find blank cell below Column:3, Row:2.\n");
    EXPECT_EQ(At(3, 3), above);  // it fell on into the gap
    Settle(*puzzle, *view);
    EXPECT_EQ(puzzle->CellCount(), 35);
}

TEST_F(PuzzleTest, IdleUpdateOnlyAdvancesTheClock) {
    puzzle->Stamp(0);
    puzzle->Update(16);
    puzzle->Update(17);
    EXPECT_EQ(puzzle->Stamp(), 33);
    EXPECT_TRUE(view->moves.empty() && view->burnings.empty());
}

TEST_F(PuzzleTest, SwapsOfMovingOrBurningGemsAreIgnored) {
    auto rows = kNoMoves;
    rows[0][0] = rows[0][1] = rows[0][2] = '6';
    Board(rows);
    puzzle->LazyScanAndDestroy();
    puzzle->Update(16);
    ASSERT_TRUE(At(0, 0)->IsBurning());
    puzzle->Exchange(At(0, 0), At(0, 1));
    At(5, 4)->FreezeMoving();
    // Only the first gem is moving here and its neighbour is at rest, so one busy gem is enough to
    // refuse the swap.
    puzzle->Exchange(At(5, 4), At(6, 4));
    EXPECT_TRUE(view->exchanges.empty());
}

// Plays the board's tips for a while with every draw from one seed.
std::pair<std::vector<std::string>, std::string> PlayWithSeed(uint64_t seed) {
    auto view = std::make_shared<TestPuzzleRenderer>();
    auto puzzle = Puzzle::Create(view, 5, 7, nullptr, std::make_shared<SeededRandomSource>(seed));
    auto record = puzzle->BeginDestroyRecord();
    for (int swap = 0; swap < 10; ++swap) {
        // A dead board has no tip, and the next line would dereference null.
        if (!puzzle->Tip()) break;
        puzzle->Exchange(puzzle->GetCell(puzzle->Tip()->Position1()), puzzle->GetCell(puzzle->Tip()->Position2()));
        Settle(*puzzle, *view, 17);
    }
    return {Colors(*puzzle), record->ToString()};
}

TEST(PuzzleDeterminism, TheSameSeedGivesTheSameBoardAndRecord) {
    ::testing::internal::CaptureStdout();
    auto a = PlayWithSeed(11), b = PlayWithSeed(11), c = PlayWithSeed(12);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(a, b);
    // Guards the comparison above, since two runs that burnt nothing would have equal, empty
    // records.
    EXPECT_FALSE(a.second.empty());
    EXPECT_NE(a, c);
}

}  // namespace
}  // namespace Zentro::Glimmark
