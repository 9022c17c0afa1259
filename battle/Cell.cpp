/*
 * Creates gems and keeps their chain state, reporting a change only when the value really differs.
 */
#include "battle/Cell.h"

#include <cstdlib>

#include "battle/Puzzle.h"
#include "battle/RandomHelper.h"

namespace Zentro::Glimmark {

Model::Ptr<Cell> Cell::Create(Glimmark::Puzzle& puzzle, int32_t column, int32_t row, int32_t color) {
    auto cell = std::make_shared<Cell>(&puzzle, column, row);
    cell->Color(color >= 0 ? color : puzzle.Config()->GetColor(RandomHelper::Random(100)));
    return cell;
}

bool Cell::IsSameColor(const Cell* cell1, const Cell* cell2) {
    return cell1 && cell2 && cell1->Color() == cell2->Color();
}

void Cell::Chaining(ChainingType value) {
    if (value == chaining_) return;
    chaining_ = value;
    OnChainChanged();
}

void Cell::AddChainType(ChainingType type) {
    if ((type == ChainingType::Vertical && chaining_ == ChainingType::Horizontal) ||
        (type == ChainingType::Horizontal && chaining_ == ChainingType::Vertical))
        Chaining(ChainingType::VerticalAndHorizontal);
    // After a merge above the value is 4 and this does nothing. Otherwise the larger value wins:
    // Undetermine (1) gives way to Vertical (2), while VerticalAndHorizontal (4) ignores a further
    // Horizontal (3).
    if (static_cast<int32_t>(chaining_) < static_cast<int32_t>(type)) Chaining(type);
}

bool Cell::IsNear(const Cell& cell) const {
    // Widened first, as the difference of two int32_t can overflow. A side neighbour gives 1, a
    // diagonal one 2, the cell itself 0.
    const int64_t d =
        std::llabs(static_cast<int64_t>(column_) - cell.column_) + std::llabs(static_cast<int64_t>(row_) - cell.row_);
    return d == 1;
}

}  // namespace Zentro::Glimmark
