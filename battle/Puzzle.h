#pragma once
// The gem board: 5 rows by 7 columns in battle. It builds a board without lines and with a move,
// keeps a swap only when it makes a line, burns lines in groups, lets gems fall and draws new ones,
// notices when it is at rest and rebuilds a board without moves. Everything visible is asked of the
// view, and every step that waits for the view goes on from the controller the view returns; a view
// that returns none, or one already completed, is taken as completed at the next Update.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/Cell.h"
#include "battle/DestroyAnimationController.h"
#include "battle/DestroyGroupEventArgs.h"
#include "battle/DestroyList.h"
#include "battle/DestroyRecord.h"
#include "battle/DestroyScore.h"
#include "battle/IPuzzleRenderer.h"
#include "battle/IRandomSource.h"
#include "battle/PlayRecord.h"
#include "battle/Position.h"
#include "battle/PuzzleConfig.h"
#include "battle/PuzzleStaticEventArgs.h"
#include "battle/PuzzleTip.h"
#include "model/core/Event.h"
#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

class Puzzle {
public:
    using AllStaticEvent = Model::Event<const Puzzle&, const PuzzleStaticEventArgs&>;
    using GroupDestroyedEvent = Model::Event<const Puzzle&, const DestroyGroupEventArgs&>;
    using ExchangedEvent = Model::Event<const Puzzle&>;

    // Draws for one place before the default colours take over (a colour source with fewer than three
    // colours can leave a place where every colour makes a line).
    static constexpr int32_t ColorTries = 100;
    // Boards built by Create before it keeps the last one, dead or not.
    static constexpr int32_t MaxBuilds = 100;

    // Fails with an argument error naming "renderer" when there is none.
    static Model::Ptr<Puzzle> Create(Model::Ptr<IPuzzleRenderer> renderer, int32_t rows, int32_t columns,
                                     Model::Ptr<PuzzleConfig> config = nullptr,
                                     Model::Ptr<IRandomSource> randomSource = nullptr);
    Puzzle(int32_t rows, int32_t columns);
    Puzzle(const Puzzle&) = delete;
    Puzzle& operator=(const Puzzle&) = delete;

    AllStaticEvent AllStatic;
    GroupDestroyedEvent GroupDestroyed;
    ExchangedEvent Exchanged;

    int32_t Columns() const { return columns_; }
    int32_t Rows() const { return rows_; }
    int32_t CellColors() const { return cellColors_; }
    void CellColors(int32_t v) { cellColors_ = v; }
    const Model::Ptr<IPuzzleRenderer>& Renderer() const { return renderer_; }
    void Renderer(Model::Ptr<IPuzzleRenderer> v) { renderer_ = std::move(v); }
    // A swap that makes a line, from the last dead-board test; null while the board is dead.
    const Model::Ptr<PuzzleTip>& Tip() const { return tip_; }
    const Model::Ptr<PuzzleConfig>& Config() const { return config_; }
    void Config(Model::Ptr<PuzzleConfig> v) { config_ = v ? std::move(v) : std::make_shared<PuzzleConfig>(); }
    // The board clock in milliseconds.
    int32_t Stamp() const { return stamp_; }
    void Stamp(int32_t v) { stamp_ = v; }
    // The board's own draws, current while it runs its steps; null: the current source serves.
    const Model::Ptr<IRandomSource>& RandomSource() const { return randomSource_; }
    void RandomSource(Model::Ptr<IRandomSource> v) { randomSource_ = std::move(v); }

    Model::Ptr<Cell> GetCell(int32_t column, int32_t row) const;
    Model::Ptr<Cell> GetCell(const Position& position) const { return GetCell(position.Column, position.Row); }
    // Gems on the board.
    int32_t CellCount() const { return count_; }

    // The player's swap of two gems at rest; the caller makes sure they are neighbours.
    void Exchange(const Model::Ptr<Cell>& cell1, const Model::Ptr<Cell>& cell2);
    bool ExchangeCore(const Model::Ptr<Cell>& cell1, const Model::Ptr<Cell>& cell2);
    void Update(int32_t elapsed);
    // Full, nothing moving or burning, and with `destroyStatic` no destroy animation pending.
    bool CheckAllStatic(bool destroyStatic) const;
    // No move left; sets Tip to the first move found, or clears it.
    bool IsDeadPuzzle();
    bool IsInLine(const Cell& cell, bool careStatic) const;
    bool IsSameColor(const Cell* cell1, const Cell* cell2, bool careStatic) const;
    // True when new gems started burning.
    bool ScanAndDestroy();
    void LazyScanAndDestroy() { hasScheduleScan_ = true; }
    void BurnCell(const Model::Ptr<Cell>& cell);
    // A burnt-out group leaves the board (called by the destroy list).
    void DestroyGroup(const Model::Ptr<Glimmark::DestroyGroup>& group);
    Model::Ptr<DestroyAnimationController> DestroyCell(const Model::Ptr<Glimmark::DestroyGroup>& group,
                                                       const Model::Ptr<Cell>& cell);
    void FillColumn(int32_t column);
    void FillPosition(const Position& position);
    Model::Ptr<Cell> GetCellAbove(const Position& position) const;
    bool HasBlankCellBelow(const Position& position) const;
    void BuildMap();

    Model::Ptr<DestroyScore> BeginScore();
    void EndScore() { destroyScore_.reset(); }
    Model::Ptr<DestroyRecord> BeginDestroyRecord();
    void EndDestroyRecord() { destroyRecord_.reset(); }
    Model::Ptr<PlayRecord> BeginPlayRecord();
    void EndPlayRecord() { playRecord_.reset(); }

    // For a debug board editor; a place without a gem is left alone.
    void ChangeColor(int32_t column, int32_t row, int32_t color);

    const DestroyList& GetDestroyList() const { return destroyList_; }
    size_t PendingDestroyCount() const { return destroyControllers_.size(); }

private:
    struct GroupRemoval;

    bool OnBoard(int32_t column, int32_t row) const {
        return column >= 0 && column < columns_ && row >= 0 && row < rows_;
    }
    Model::Ptr<Cell>& Slot(const Position& p) {
        return map_[static_cast<size_t>(p.Row) * static_cast<size_t>(columns_) + static_cast<size_t>(p.Column)];
    }
    void Put(const Model::Ptr<Cell>& cell);
    void RemoveAt(const Position& position);
    // The place's gem, when it matches the colour (and with careStatic is at rest).
    bool Matches(int32_t column, int32_t row, int32_t color, bool careStatic) const;
    Model::Ptr<Cell> NewCellWithoutLine(int32_t column, int32_t row);
    void Rebuild();
    Model::Ptr<DestroyAnimationController> RemoveCell(const Model::Ptr<Cell>& cell,
                                                      const Model::Ptr<GroupRemoval>& removal);
    // Runs `then` when the controller completes, or at the next Update when there is none or it
    // completed already.
    void WhenCompleted(const Model::Ptr<AnimationController>& controller, std::function<void()> then);
    void Defer(std::function<void()> then) { deferred_.push_back(std::move(then)); }
    void RunDeferred();
    // A step that runs only while the board lives, with its draws from the board's source.
    std::function<void()> Guarded(std::function<void()> step);

    std::vector<Model::Ptr<Cell>> map_;  // row by row; the places of the board are the map's keys
    int32_t count_ = 0;
    DestroyList destroyList_;
    Model::Ptr<DestroyScore> destroyScore_;
    Model::Ptr<DestroyRecord> destroyRecord_;
    Model::Ptr<PlayRecord> playRecord_;
    bool hasScheduleScan_ = false;
    Model::Ptr<Cell> exCell1_;
    Model::Ptr<Cell> exCell2_;
    std::vector<Model::Ptr<DestroyAnimationController>> destroyControllers_;
    std::vector<std::function<void()>> deferred_;
    int32_t columns_;
    int32_t rows_;
    int32_t cellColors_ = 0;
    Model::Ptr<IPuzzleRenderer> renderer_;
    Model::Ptr<PuzzleTip> tip_;
    Model::Ptr<PuzzleConfig> config_;
    int32_t stamp_ = 0;
    Model::Ptr<IRandomSource> randomSource_;
    // Handlers left with the view hold it weakly, so a late completion after the board is gone does
    // nothing.
    std::shared_ptr<Puzzle*> alive_;
};

}  // namespace Zentro::Glimmark
