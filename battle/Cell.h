#pragma once
// One gem on the board. The board owns and moves the cells; burning groups mark them; the view holds
// the cells it shows and listens to their two events.
#include <cstdint>

#include "battle/BurningEventArgs.h"
#include "battle/ChainingType.h"
#include "battle/Position.h"
#include "model/core/Event.h"
#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

class Puzzle;

class Cell {
public:
    using ChainChangedEvent = Model::Event<const Cell&>;
    using BurningChangedEvent = Model::Event<const Cell&, const BurningEventArgs&>;

    // A cell of `puzzle` at (column, row). A colour of 0 or more is taken as it is; a negative one is
    // drawn: one Random(100) handed to the board's colour source.
    static Model::Ptr<Cell> Create(Glimmark::Puzzle& puzzle, int32_t column, int32_t row, int32_t color);
    // True when both are present and of one colour.
    static bool IsSameColor(const Cell* cell1, const Cell* cell2);

    Cell(Glimmark::Puzzle* puzzle, int32_t column, int32_t row) : puzzle_(puzzle), column_(column), row_(row) {}
    Cell(const Cell&) = delete;
    Cell& operator=(const Cell&) = delete;
    virtual ~Cell() = default;

    ChainChangedEvent ChainChanged;
    BurningChangedEvent BurningChanged;

    // The owning board (not owned).
    Glimmark::Puzzle* Puzzle() const { return puzzle_; }
    int32_t Column() const { return column_; }
    void Column(int32_t v) { column_ = v; }
    int32_t Row() const { return row_; }
    void Row(int32_t v) { row_ = v; }
    Glimmark::Position Position() const { return Glimmark::Position(column_, row_); }
    int32_t Color() const { return color_; }
    void Color(int32_t v) { color_ = v; }
    bool IsBurning() const { return isBurning_; }
    void IsBurning(bool v) { isBurning_ = v; }
    bool IsExchanged() const { return isExchanged_; }
    void IsExchanged(bool v) { isExchanged_ = v; }

    // The moving counter: above 0 while an animation or a pending removal holds the gem.
    int32_t MoveCount() const { return move_; }
    bool IsMoving() const { return move_ > 0; }
    void FreezeMoving() { ++move_; }
    void UnfreezeMoving() { --move_; }

    ChainingType Chaining() const { return chaining_; }
    void Chaining(ChainingType value);
    // Merges a chain direction: across the present one gives both, and a larger value replaces a
    // smaller.
    void AddChainType(ChainingType type);

    // Left and right, above and below; not diagonal, not itself.
    bool IsNear(const Cell& cell) const;

    void NoticeBurning(int32_t left, int32_t total) { OnBurningChanged(left, total); }

    virtual void OnChainChanged() { ChainChanged.Raise(*this); }
    virtual void OnBurningChanged(int32_t left, int32_t total) {
        if (BurningChanged.HasSubscribers()) BurningChanged.Raise(*this, BurningEventArgs(left, total));
    }

private:
    int32_t move_ = 0;
    ChainingType chaining_ = ChainingType::None;
    Glimmark::Puzzle* puzzle_;
    int32_t column_;
    int32_t row_;
    int32_t color_ = 0;
    bool isBurning_ = false;
    bool isExchanged_ = false;
};

}  // namespace Zentro::Glimmark
