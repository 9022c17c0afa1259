/*
 * Checks positions as map keys and the gem rules that the board relies on: adjacency, merging of
 * chain directions, burning notices, colour draws and colour comparison. Most cells here are made
 * with a null board, since these rules need no Puzzle; the creation test uses one together with a
 * fixed sequence of draws.
 */
#include "battle/Position.h"

#include <gtest/gtest.h>

#include <unordered_map>

#include "battle/Cell.h"
#include "battle/FixedRandomSource.h"
#include "battle/PositionComparer.h"
#include "battle/Puzzle.h"
#include "battle/RandomHelper.h"

namespace Zentro::Glimmark {
namespace {

TEST(Position, TakesColumnFirstAndHashesRowPlusColumnTimesHundred) {
    const Position p(3, 2);
    EXPECT_EQ(p.Row, 2);
    EXPECT_EQ(p.Column, 3);
    EXPECT_EQ(p.GetHashCode(), 302);
    EXPECT_EQ(p.ToString(), "Column:3, Row:2");
    // (row 1, column 2) and (row 2, column 1).
    EXPECT_EQ(PositionComparer::GetHashCode(Position(2, 1)), 201);
    EXPECT_EQ(PositionComparer::GetHashCode(Position(1, 2)), 102);
}

TEST(Position, EqualFieldsAreOneMapKey) {
    std::unordered_map<Position, int, PositionComparer, PositionComparer> map;
    map[Position(4, 1)] = 7;
    map[Position(4, 1)] = 8;
    // The exchanged coordinates are a key of their own: (4, 1) hashes to 401 and (1, 4) to 104.
    map[Position(1, 4)] = 9;
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map[Position(4, 1)], 8);
    EXPECT_TRUE(PositionComparer::Equals(Position(0, -1), Position(0, -1)));
    EXPECT_FALSE(PositionComparer::Equals(Position(0, 1), Position(1, 0)));
}

TEST(Cell, IsNearOnlyForTheFourNeighbours) {
    Cell c(nullptr, 3, 2);
    struct Case {
        int32_t column, row;
        bool near;
    };
    // The four that are not near are the cell itself, two diagonal places and one two columns
    // away.
    for (const Case& k : {Case{2, 2, true}, Case{4, 2, true}, Case{3, 1, true}, Case{3, 3, true}, Case{3, 2, false},
                          Case{4, 3, false}, Case{2, 1, false}, Case{5, 2, false}}) {
        Cell other(nullptr, k.column, k.row);
        EXPECT_EQ(c.IsNear(other), k.near) << k.column << "," << k.row;
    }
}

TEST(Cell, ChainDirectionsMergeAndRaiseOnlyOnChange) {
    Cell c(nullptr, 0, 0);
    int raised = 0;
    c.ChainChanged.Subscribe([&](const Cell&) { ++raised; });

    c.AddChainType(ChainingType::Horizontal);
    EXPECT_EQ(c.Chaining(), ChainingType::Horizontal);
    c.AddChainType(ChainingType::Vertical);
    EXPECT_EQ(c.Chaining(), ChainingType::VerticalAndHorizontal);
    EXPECT_EQ(raised, 2);
    // Horizontal is already part of the merged value, and the next call sets the value the cell
    // has, so neither raises the event.
    c.AddChainType(ChainingType::Horizontal);
    c.Chaining(ChainingType::VerticalAndHorizontal);
    EXPECT_EQ(raised, 2);

    Cell u(nullptr, 0, 0);
    // Undetermine gives way to the first direction added instead of merging with it.
    u.Chaining(ChainingType::Undetermine);
    u.AddChainType(ChainingType::Vertical);
    EXPECT_EQ(u.Chaining(), ChainingType::Vertical);
}

TEST(Cell, BurningNoticeCarriesLeftAndTotal) {
    Cell c(nullptr, 0, 0);
    c.NoticeBurning(5, 800);  // nobody listens: nothing to do
    int left = 0, total = 0;
    c.BurningChanged.Subscribe([&](const Cell&, const BurningEventArgs& e) {
        left = e.Left();
        total = e.Total();
    });
    // A negative remainder reaches the listener unclamped.
    c.NoticeBurning(-4, 800);
    EXPECT_EQ(left, -4);
    EXPECT_EQ(total, 800);
}

TEST(Cell, CreateDrawsOnlyForANegativeColor) {
    Puzzle puzzle(5, 7);
    FixedRandomSource draws({47, 99});
    // Makes the fixed sequence the source of the draws until the end of the test.
    RandomHelper::Scope scope(&draws);

    EXPECT_EQ(Cell::Create(puzzle, 1, 2, 4)->Color(), 4);
    // Colour 0 counts as given; just a negative colour asks for a draw.
    EXPECT_EQ(Cell::Create(puzzle, 1, 2, 0)->Color(), 0);
    EXPECT_EQ(draws.Drawn(), 0u);
    auto drawn = Cell::Create(puzzle, 1, 2, -1);
    EXPECT_EQ(draws.Drawn(), 1u);
    EXPECT_EQ(drawn->Color(), 3);  // 47 / 20 + 1
    EXPECT_EQ(drawn->Column(), 1);
    EXPECT_EQ(drawn->Row(), 2);
    EXPECT_EQ(drawn->Puzzle(), &puzzle);
}

TEST(Cell, SameColorNeedsBothCells) {
    Cell a(nullptr, 0, 0), b(nullptr, 1, 0);
    a.Color(2);
    b.Color(2);
    EXPECT_TRUE(Cell::IsSameColor(&a, &b));
    EXPECT_FALSE(Cell::IsSameColor(&a, nullptr));
    // Two missing gems do not match either, so blank places cannot form a line.
    EXPECT_FALSE(Cell::IsSameColor(nullptr, nullptr));
    b.Color(3);
    EXPECT_FALSE(Cell::IsSameColor(&a, &b));
}

}  // namespace
}  // namespace Zentro::Glimmark
