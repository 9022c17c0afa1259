/*
 * Runs the gem board: swaps, line detection, burning, removal, falling and refilling. Changes are
 * shown by the view's animations, and their completion carries the work on; gems stay frozen
 * meanwhile. Finished falls, removals, rejected swaps and rebuilds set hasScheduleScan_, the next
 * Update then scans for lines, and a settled board without a possible move is rebuilt. map_ holds
 * the gems row by row and count_ the filled places, which Put and RemoveAt keep in step. Steps
 * that may draw colours run under a RandomHelper scope.
 */
#include "battle/Puzzle.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include "battle/LogHelper.h"
#include "battle/RandomHelper.h"
#include "model/core/Errors.h"
#include "model/core/Format.h"

namespace Zentro::Glimmark {

namespace {
// A move: the anchor's partner, the gem X that moves, and the place X moves into; (row, column)
// offsets from the anchor.
struct Pattern {
    int32_t partnerRow, partnerColumn;
    int32_t xRow, xColumn;
    int32_t targetRow, targetColumn;
};
// In order: six moves for a horizontal pair, two for a horizontal gap, six for a vertical pair,
// two for a vertical gap. First entry with the anchor at row 4, column 2: the partner is at (4,
// 3), and X moves from (3, 4) into (4, 4) to complete columns 2 to 4.
constexpr std::array<Pattern, 16> kPatterns{{
    {0, 1, -1, 2, 0, 2},
    {0, 1, 0, 3, 0, 2},
    {0, 1, 1, 2, 0, 2},
    {0, 1, -1, -1, 0, -1},
    {0, 1, 0, -2, 0, -1},
    {0, 1, 1, -1, 0, -1},
    {0, 2, -1, 1, 0, 1},
    {0, 2, 1, 1, 0, 1},
    {1, 0, 2, 1, 2, 0},
    {1, 0, 3, 0, 2, 0},
    {1, 0, 2, -1, 2, 0},
    {1, 0, -1, 1, -1, 0},
    {1, 0, -2, 0, -1, 0},
    {1, 0, -1, -1, -1, 0},
    {2, 0, 1, -1, 1, 0},
    {2, 0, 1, 1, 1, 0},
}};
}  // namespace

// The removal of one burnt-out group: its columns refill once every gem of it has left the board,
// whatever order the view reports them in.
struct Puzzle::GroupRemoval {
    // Gems of the group not yet reported gone; the report that brings it to 0 starts the refill.
    size_t pending = 0;
    std::vector<int32_t> columns;
};

// Negative sizes become 0, which gives an empty board. alive_ is a token that Guarded holds
// weakly, so callbacks can tell when the board is gone.
Puzzle::Puzzle(int32_t rows, int32_t columns)
    : destroyList_(*this),
      columns_(std::max(0, columns)),
      rows_(std::max(0, rows)),
      config_(std::make_shared<PuzzleConfig>()),
      alive_(std::make_shared<Puzzle*>(this)) {}

Model::Ptr<Puzzle> Puzzle::Create(Model::Ptr<IPuzzleRenderer> renderer, int32_t rows, int32_t columns,
                                  Model::Ptr<PuzzleConfig> config, Model::Ptr<IRandomSource> randomSource) {
    if (!renderer) throw Model::ArgumentError("Value cannot be null.", "renderer");
    auto puzzle = std::make_shared<Puzzle>(rows, columns);
    puzzle->CellColors(5);
    puzzle->Renderer(std::move(renderer));
    if (config) puzzle->Config(std::move(config));
    puzzle->RandomSource(std::move(randomSource));
    RandomHelper::Scope scope(puzzle->randomSource_ ? puzzle->randomSource_.get() : RandomHelper::Source());
    int32_t builds = 0;
    // Builds until a board has a possible move, up to MaxBuilds boards. The last one is kept even
    // if dead, so a colour source that cannot give a playable board does not hang creation.
    do {
        puzzle->BuildMap();
    } while (puzzle->IsDeadPuzzle() && ++builds < MaxBuilds);
    return puzzle;
}

// Places off the board and a map not yet built answer null, so callers may look past an edge
// without a check. With 5 columns, column 3 of row 2 is index 13.
Model::Ptr<Cell> Puzzle::GetCell(int32_t column, int32_t row) const {
    if (!OnBoard(column, row)) return nullptr;
    return map_.empty() ? nullptr
                        : map_[static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column)];
}

void Puzzle::Put(const Model::Ptr<Cell>& cell) {
    if (!OnBoard(cell->Column(), cell->Row())) return;
    Model::Ptr<Cell>& slot = Slot(cell->Position());
    // Replacing a gem leaves the count alone; just filling a blank place raises it.
    if (!slot) ++count_;
    slot = cell;
}

void Puzzle::RemoveAt(const Position& position) {
    if (!OnBoard(position.Column, position.Row)) return;
    Model::Ptr<Cell>& slot = Slot(position);
    if (slot) --count_;
    slot.reset();
}

// Wraps a step for a callback that may outlive the board: once the token has expired the step is
// dropped. The random scope is opened again because the callback runs after the call that
// registered it has returned.
std::function<void()> Puzzle::Guarded(std::function<void()> step) {
    return [alive = std::weak_ptr<Puzzle*>(alive_), step = std::move(step)] {
        auto self = alive.lock();
        if (!self) return;
        Puzzle& puzzle = **self;
        RandomHelper::Scope scope(puzzle.randomSource_ ? puzzle.randomSource_.get() : RandomHelper::Source());
        step();
    };
}

void Puzzle::WhenCompleted(const Model::Ptr<AnimationController>& controller, std::function<void()> then) {
    // A missing or finished controller would not announce its completion later, so the step is
    // deferred to an Update instead of waiting forever.
    if (!controller || controller->IsCompleted()) {
        Defer(std::move(then));
        return;
    }
    controller->Completed().Subscribe([step = Guarded(std::move(then))](const AnimationController&) { step(); });
}

void Puzzle::RunDeferred() {
    if (deferred_.empty()) return;
    // Steps deferred while these run wait for the next Update: a view that never completes anything
    // costs one step per frame, never a loop.
    std::vector<std::function<void()>> run;
    // Taken out first, because a running step may defer another, and growing the vector during the
    // loop would invalidate its iterators.
    run.swap(deferred_);
    for (std::function<void()>& step : run) step();
}

void Puzzle::Exchange(const Model::Ptr<Cell>& cell1, const Model::Ptr<Cell>& cell2) {
    if (!cell1 || !cell2 || cell1 == cell2) return;
    // Refuses a gem that is no longer at the place it claims, such as one already removed or
    // replaced by a rebuild.
    if (GetCell(cell1->Position()) != cell1 || GetCell(cell2->Position()) != cell2) return;
    if (cell1->IsMoving() || cell2->IsMoving() || cell1->IsBurning() || cell2->IsBurning()) return;
    RandomHelper::Scope scope(randomSource_ ? randomSource_.get() : RandomHelper::Source());
    // While frozen, the gems are refused for another swap, do not fall and are skipped by scans.
    cell1->FreezeMoving();
    cell2->FreezeMoving();
    WhenCompleted(renderer_->DoExchangeAnimation(cell1, cell2), [this, cell1, cell2] {
        // Must come before ExchangeCore, whose scan skips moving gems and would miss the line just
        // made.
        cell1->UnfreezeMoving();
        cell2->UnfreezeMoving();
        if (ExchangeCore(cell1, cell2)) {
            if (playRecord_) playRecord_->Record(stamp_, cell1->Position(), cell2->Position());
            Exchanged.Raise(*this);
            // A refill stops at a frozen gem, so blanks that appeared below these two during the
            // animation are filled now.
            FillColumn(cell1->Column());
            FillColumn(cell2->Column());
            return;
        }
        // ExchangeCore has already put both gems back in the map; the second animation lets the
        // view follow.
        cell1->FreezeMoving();
        cell2->FreezeMoving();
        WhenCompleted(renderer_->DoExchangeAnimation(cell1, cell2), [this, cell1, cell2] {
            cell1->UnfreezeMoving();
            cell2->UnfreezeMoving();
            // Scans made while the two were frozen passed over them, so lines with them are looked
            // for again.
            hasScheduleScan_ = true;
            FillColumn(cell1->Column());
            FillColumn(cell2->Column());
        });
    });
}

// Swaps the two gems in the map and keeps the swap just when it makes a line. Otherwise both go
// back to their old places and the result is false.
bool Puzzle::ExchangeCore(const Model::Ptr<Cell>& cell1, const Model::Ptr<Cell>& cell2) {
    if (!cell1 || !cell2 || cell1 == cell2) return false;
    const Position p1 = cell1->Position(), p2 = cell2->Position();
    if (GetCell(p1) != cell1 || GetCell(p2) != cell2) return false;
    auto place = [this](const Model::Ptr<Cell>& cell, const Position& p) {
        cell->Column(p.Column);
        cell->Row(p.Row);
        Slot(p) = cell;
    };
    place(cell1, p2);
    place(cell2, p1);
    if (IsInLine(*cell1, true) || IsInLine(*cell2, true)) {
        cell1->IsExchanged(true);
        cell2->IsExchanged(true);
        // Remembered so that ScanAndDestroy can take the mark off again after the scan.
        exCell1_ = cell1;
        exCell2_ = cell2;
        ScanAndDestroy();
        return true;
    }
    place(cell1, p1);
    place(cell2, p2);
    return false;
}

void Puzzle::Update(int32_t elapsed) {
    // Added in 64 bits and clamped, so the clock stays at the largest int32 instead of
    // overflowing.
    const int64_t stamp = static_cast<int64_t>(stamp_) + elapsed;
    stamp_ = static_cast<int32_t>(
        std::clamp<int64_t>(stamp, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    RandomHelper::Scope scope(randomSource_ ? randomSource_.get() : RandomHelper::Source());
    // Deferred steps run first, so a scan they ask for happens in this same Update.
    RunDeferred();
    if (hasScheduleScan_) {
        const bool burning = ScanAndDestroy();
        hasScheduleScan_ = false;
        if (!burning) {
            // Settled means no gem is missing, moving or burning; idle also requires that no
            // removal animation is still running. A board can be refilled and settled while an old
            // removal is still being shown.
            const bool settled = CheckAllStatic(false);
            const bool idle = CheckAllStatic(true);
            if (settled) AllStatic.Raise(*this, PuzzleStaticEventArgs(idle));
            if (settled && IsDeadPuzzle()) Rebuild();
        }
    }
    destroyList_.Update(elapsed);
}

bool Puzzle::CheckAllStatic(bool destroyStatic) const {
    if (destroyStatic && !destroyControllers_.empty()) return false;
    // A blank place means gems still have to fall or enter.
    if (count_ < columns_ * rows_) return false;
    for (const Model::Ptr<Cell>& cell : map_)
        if (cell && (cell->IsMoving() || cell->IsBurning())) return false;
    return true;
}

// Tries each pattern with each gem as anchor, ignoring freezes. The first move found is kept in
// tip_ as the target place and the gem to move; a dead board clears tip_. Calling this therefore
// changes state as well as answering.
bool Puzzle::IsDeadPuzzle() {
    for (int32_t c = 0; c < columns_; ++c) {
        for (int32_t r = 0; r < rows_; ++r) {
            const Model::Ptr<Cell> anchor = GetCell(c, r);
            if (!anchor) continue;
            const int32_t color = anchor->Color();
            for (const Pattern& p : kPatterns) {
                if (!Matches(c + p.partnerColumn, r + p.partnerRow, color, false)) continue;
                if (!Matches(c + p.xColumn, r + p.xRow, color, false)) continue;
                tip_ = std::make_shared<PuzzleTip>(Position(c + p.targetColumn, r + p.targetRow),
                                                   Position(c + p.xColumn, r + p.xRow));
                return false;
            }
        }
    }
    tip_.reset();
    return true;
}

bool Puzzle::Matches(int32_t column, int32_t row, int32_t color, bool careStatic) const {
    const Model::Ptr<Cell> cell = GetCell(column, row);
    return cell && cell->Color() == color && (!careStatic || cell->MoveCount() <= 0);
}

// Looks just at the neighbours, so the gem itself need not be in the map yet; NewCellWithoutLine
// relies on this.
bool Puzzle::IsInLine(const Cell& cell, bool careStatic) const {
    const int32_t r = cell.Row(), c = cell.Column(), color = cell.Color();
    auto m = [&](int32_t dc, int32_t dr) { return Matches(c + dc, r + dr, color, careStatic); };
    // With a match on the left, one more at either end makes three; without it, both gems on the
    // right must match. The next line does the same vertically.
    if (m(-1, 0) ? (m(-2, 0) || m(1, 0)) : (m(1, 0) && m(2, 0))) return true;
    return m(0, -1) ? (m(0, -2) || m(0, 1)) : (m(0, 1) && m(0, 2));
}

// With careStatic just cell2 is tested for movement; the scan has already skipped a moving first
// gem.
bool Puzzle::IsSameColor(const Cell* cell1, const Cell* cell2, bool careStatic) const {
    if (!Cell::IsSameColor(cell1, cell2)) return false;
    return !careStatic || !cell2->IsMoving();
}

bool Puzzle::ScanAndDestroy() {
    for (int32_t c = 0; c < columns_; ++c) {
        for (int32_t r = 0; r < rows_; ++r) {
            const Model::Ptr<Cell> a = GetCell(c, r);
            if (!a || a->IsMoving()) continue;
            // Each gem is tried as the left or top end of a line of three. A run over columns 1 to
            // 4 is thus found as 1-3 and 2-4, and both triples go to destroyList_.
            for (const auto& [dc, dr] : {std::pair{1, 0}, std::pair{0, 1}}) {
                const Model::Ptr<Cell> b = GetCell(c + dc, r + dr);
                const Model::Ptr<Cell> d = GetCell(c + 2 * dc, r + 2 * dr);
                if (!IsSameColor(a.get(), b.get(), true) || !IsSameColor(a.get(), d.get(), true)) continue;
                const std::array<Model::Ptr<Cell>, 3> line{a, b, d};
                for (const Model::Ptr<Cell>& cell : line) BurnCell(cell);
                destroyList_.AddRange(line);
            }
        }
    }
    const bool burning = destroyList_.Commit();
    if (exCell1_) exCell1_->IsExchanged(false);
    if (exCell2_) exCell2_->IsExchanged(false);
    exCell1_.reset();
    exCell2_.reset();
    return burning;
}

void Puzzle::BurnCell(const Model::Ptr<Cell>& cell) {
    // A gem shared by two triples, or burning since an earlier scan, must not start its animation
    // again.
    if (!cell || cell->IsBurning()) return;
    renderer_->DoBurningAnimation(cell);
    cell->IsBurning(true);
}

void Puzzle::DestroyGroup(const Model::Ptr<Glimmark::DestroyGroup>& group) {
    if (!group) return;
    // A copy keeps the loops valid should the group's own list change during the calls below.
    const std::vector<Model::Ptr<Cell>> cells = group->Cells();
    auto removal = std::make_shared<GroupRemoval>();
    // Set in full before the first removal starts, so an early report cannot reach 0 and refill
    // while other gems still wait.
    removal->pending = cells.size();
    for (auto it = cells.rbegin(); it != cells.rend(); ++it)
        if (std::find(removal->columns.begin(), removal->columns.end(), (*it)->Column()) == removal->columns.end())
            removal->columns.push_back((*it)->Column());
    for (auto it = cells.rbegin(); it != cells.rend(); ++it) RemoveCell(*it, removal);
    if (destroyScore_) destroyScore_->AddDestroyGroup(*group);
    if (destroyRecord_ && !cells.empty())
        destroyRecord_->Record(stamp_, group->Color(), static_cast<int32_t>(cells.size()), group->Chain());
    if (destroyScore_) {
        // Raised before the view is told, so the number shown includes this group: after three
        // groups it shows 4.
        destroyScore_->Combo(destroyScore_->Combo() + 1);
        renderer_->DoShowCombo(group, destroyScore_->Combo());
    }
    GroupDestroyed.Raise(*this, DestroyGroupEventArgs(group));
}

Model::Ptr<DestroyAnimationController> Puzzle::DestroyCell(const Model::Ptr<Glimmark::DestroyGroup>&,
                                                           const Model::Ptr<Cell>& cell) {
    // Without a removal record, no column is refilled when the gem leaves.
    return RemoveCell(cell, nullptr);
}

Model::Ptr<DestroyAnimationController> Puzzle::RemoveCell(const Model::Ptr<Cell>& cell,
                                                          const Model::Ptr<GroupRemoval>& removal) {
    // The gem keeps its place in the map until it is reported destroyed; frozen, it can neither
    // fall nor be swapped meanwhile.
    cell->FreezeMoving();
    Model::Ptr<DestroyAnimationController> handle = renderer_->DoDestroyCellAnimation(cell);
    const bool running = handle && !handle->IsCompleted();
    // Even a view that returns null gets an entry in the list, so the board does not count as idle
    // before the deferred step has run.
    if (!handle) handle = std::make_shared<DestroyAnimationController>();
    destroyControllers_.push_back(handle);

    // Runs once, from Destroyed or, when the view never raised it, from Completed.
    auto destroyed = std::make_shared<bool>(false);
    auto onDestroyed = [this, cell, removal, destroyed] {
        if (*destroyed) return;
        *destroyed = true;
        // The place may hold a different gem by now, and that one must stay.
        if (GetCell(cell->Position()) == cell) RemoveAt(cell->Position());
        cell->UnfreezeMoving();
        if (removal && removal->pending > 0 && --removal->pending == 0)
            for (int32_t column : removal->columns) FillColumn(column);
    };
    // A raw pointer used just for comparison. Capturing the shared pointer in the controller's own
    // event would make it keep itself alive.
    const DestroyAnimationController* key = handle.get();
    auto onCompleted = [this, onDestroyed, key] {
        onDestroyed();
        auto it = std::find_if(destroyControllers_.begin(), destroyControllers_.end(),
                               [key](const Model::Ptr<DestroyAnimationController>& h) { return h.get() == key; });
        if (it == destroyControllers_.end()) return;
        destroyControllers_.erase(it);
        // The end of the last removal asks for a scan, so the idle state can be reported even if
        // no gem falls afterwards.
        if (destroyControllers_.empty()) hasScheduleScan_ = true;
    };
    if (!running) {
        Defer(onCompleted);
        return handle;
    }
    handle->Destroyed.Subscribe([step = Guarded(onDestroyed)](const DestroyAnimationController&) { step(); });
    handle->Completed().Subscribe([step = Guarded(onCompleted)](const AnimationController&) { step(); });
    return handle;
}

// Works from the bottom up, so each blank takes the nearest gem above and leaves a new blank for a
// later step. With four rows and resting gems in rows 0 and 1, row 3 takes the gem of row 1, row 2
// that of row 0, and rows 1 and 0 get new gems.
void Puzzle::FillColumn(int32_t column) {
    for (int32_t row = rows_ - 1; row >= 0; --row) FillPosition(Position(column, row));
}

void Puzzle::FillPosition(const Position& position) {
    if (!OnBoard(position.Column, position.Row) || GetCell(position)) return;
    Model::Ptr<Cell> cell = GetCellAbove(position);
    if (cell) {
        // Taking a gem from higher up would jump over the frozen one. The column is tried again
        // when a fall, swap or group removal ends.
        if (cell->IsMoving()) return;
        RemoveAt(cell->Position());
        cell->Column(position.Column);
        cell->Row(position.Row);
    } else {
        cell = Cell::Create(*this, position.Column, position.Row, -1);
    }
    Put(cell);
    cell->FreezeMoving();
    WhenCompleted(renderer_->DoMoveCellAnimation(cell), [this, cell] {
        cell->UnfreezeMoving();
        // Places further down may have become blank during the fall; then the column drops again,
        // and the scan waits for a gem that has really landed.
        if (HasBlankCellBelow(cell->Position()))
            FillColumn(cell->Column());
        else
            hasScheduleScan_ = true;
    });
}

Model::Ptr<Cell> Puzzle::GetCellAbove(const Position& position) const {
    for (int32_t row = std::min(position.Row, rows_) - 1; row >= 0; --row)
        if (Model::Ptr<Cell> cell = GetCell(position.Column, row)) return cell;
    return nullptr;
}

bool Puzzle::HasBlankCellBelow(const Position& position) const {
    for (int32_t row = std::max(position.Row + 1, 0); row < rows_; ++row) {
        if (GetCell(position.Column, row)) continue;
        LogHelper::Console(Model::Format("Find blank cell below {0}.", position.ToString()));
        return true;
    }
    return false;
}

Model::Ptr<Cell> Puzzle::NewCellWithoutLine(int32_t column, int32_t row) {
    for (int32_t i = 0; i < ColorTries; ++i) {
        Model::Ptr<Cell> cell = Cell::Create(*this, column, row, -1);
        if (!IsInLine(*cell, true)) return cell;
    }
    // The colour source cannot fill this place: from now on the board draws the default colours.
    config_ = std::make_shared<PuzzleConfig>();
    for (int32_t i = 0; i < ColorTries; ++i) {
        Model::Ptr<Cell> cell = Cell::Create(*this, column, row, -1);
        if (!IsInLine(*cell, true)) return cell;
    }
    // Only a source that keeps answering alike gets here; at most two colours are blocked.
    for (int32_t color = 1;; ++color) {
        Model::Ptr<Cell> cell = Cell::Create(*this, column, row, color);
        if (!IsInLine(*cell, true)) return cell;
    }
}

// The map is emptied first, so old gems do not limit the new colours. Filling goes down each
// column from left to right, so a new gem can complete a line just with the two above it or the
// two to its left.
void Puzzle::BuildMap() {
    map_.assign(static_cast<size_t>(rows_) * static_cast<size_t>(columns_), nullptr);
    count_ = 0;
    for (int32_t c = 0; c < columns_; ++c)
        for (int32_t r = 0; r < rows_; ++r) Put(NewCellWithoutLine(c, r));
}

void Puzzle::Rebuild() {
    LogHelper::Console("Dead puzzle.");
    // The old gems stay frozen: the view may still show them, and they must not be swapped.
    for (const Model::Ptr<Cell>& cell : map_)
        if (cell) cell->FreezeMoving();
    BuildMap();
    // The new gems are frozen as well until the view has shown them, which keeps swaps and scans
    // away.
    for (const Model::Ptr<Cell>& cell : map_)
        if (cell) cell->FreezeMoving();
    WhenCompleted(renderer_->DoRebuildAnimation(), [this] {
        for (const Model::Ptr<Cell>& cell : map_)
            if (cell) cell->UnfreezeMoving();
        // The scan leads Update back to the check for a dead board, so a rebuilt board without a
        // move is replaced again.
        hasScheduleScan_ = true;
    });
}

// The board and the caller share the new score, and groups burnt out from now on are added to it.
// A score handed out earlier keeps its totals.
Model::Ptr<DestroyScore> Puzzle::BeginScore() {
    destroyScore_ = std::make_shared<DestroyScore>();
    return destroyScore_;
}

Model::Ptr<DestroyRecord> Puzzle::BeginDestroyRecord() {
    destroyRecord_ = std::make_shared<DestroyRecord>();
    return destroyRecord_;
}

Model::Ptr<PlayRecord> Puzzle::BeginPlayRecord() {
    playRecord_ = std::make_shared<PlayRecord>();
    return playRecord_;
}

// A blank place or one off the board is ignored. No scan is scheduled here.
void Puzzle::ChangeColor(int32_t column, int32_t row, int32_t color) {
    if (Model::Ptr<Cell> cell = GetCell(column, row)) cell->Color(color);
}

}  // namespace Zentro::Glimmark
