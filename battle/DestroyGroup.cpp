/*
 * Holds gems that burn together, counts down their common burning time and marks how they chain.
 * Add restarts the countdown for a gem new to the group; Update takes the scaled elapsed time off
 * it and tells the gems what is left. When a range with an exchanged gem joins a group that is no
 * longer new, the chain is walked again from that gem and shown through the renderer, if there is
 * one.
 */
#include "battle/DestroyGroup.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/BattleHooks.h"
#include "battle/IPuzzleRenderer.h"

namespace Zentro::Glimmark {

int32_t DestroyGroup::Chain() const {
    return static_cast<int32_t>(std::count_if(
        cells_.begin(), cells_.end(), [](const Model::Ptr<Cell>& c) { return c->Chaining() != ChainingType::None; }));
}

bool DestroyGroup::Contains(const Cell& cell) const {
    return std::any_of(cells_.begin(), cells_.end(), [&](const Model::Ptr<Cell>& c) { return c.get() == &cell; });
}

void DestroyGroup::Add(const Model::Ptr<Cell>& cell) {
    if (!cell || Contains(*cell)) return;
    cells_.push_back(cell);
    burningRemain_ = BurningDuration;
}

void DestroyGroup::AddRange(std::span<const Model::Ptr<Cell>> cells) {
    Model::Ptr<Cell> exchanged;
    for (const Model::Ptr<Cell>& cell : cells) {
        Add(cell);
        if (cell && cell->IsExchanged()) exchanged = cell;
    }
    if (!exchanged || isNewGroup_) return;
    UpdateChain(exchanged);
    const int32_t chain = Chain();
    if (chain > 0 && renderer_) renderer_->DoShowChain(exchanged, chain);
}

void DestroyGroup::JoinGroup(const DestroyGroup& group) {
    if (&group == this) return;
    for (const Model::Ptr<Cell>& cell : group.cells_) Add(cell);
}

void DestroyGroup::Update(int32_t elapsed) {
    // The product in single precision, truncated towards zero.
    const float step = static_cast<float>(elapsed) * BattleHooks::DestroyTimeScale();
    // A float outside the int32_t range must not be converted. The limits are halved because the
    // maximum itself would round up to 2^31 as a float and not fit, whereas half of it rounds to
    // 2^30.
    const float lowest = static_cast<float>(std::numeric_limits<int32_t>::min() / 2);
    const float highest = static_cast<float>(std::numeric_limits<int32_t>::max() / 2);
    const int32_t taken = std::isnan(step) ? 0 : static_cast<int32_t>(std::clamp(step, lowest, highest));
    burningRemain_ = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(burningRemain_) - taken,
                                                              std::numeric_limits<int32_t>::min(),
                                                              std::numeric_limits<int32_t>::max()));
    if (burningRemain_ <= 0) isBurningDown_ = true;
    for (const Model::Ptr<Cell>& cell : cells_) cell->NoticeBurning(burningRemain_, BurningDuration);
}

void DestroyGroup::UpdateChain(const Model::Ptr<Cell>& startCell) {
    chainUpdatedCells_.clear();
    if (startCell) UpdateChainArround(startCell);
}

void DestroyGroup::UpdateChainArround(const Model::Ptr<Cell>& cell) {
    // Lies below both directions, so the first neighbour's direction replaces it. A gem with no
    // neighbour in the group stays Undetermine, which Chain still counts.
    cell->Chaining(ChainingType::Undetermine);
    chainUpdatedCells_.push_back(cell);
    auto visit = [&](int32_t dc, int32_t dr, ChainingType type) {
        Model::Ptr<Cell> next = GetCellAtPosition(Position(cell->Column() + dc, cell->Row() + dr));
        if (!next) return;
        // Comes before the visited check, as a gem also needs the direction of a neighbour already
        // walked. With one gem to its left and one below, it gets Horizontal, then Vertical, hence
        // both.
        cell->AddChainType(type);
        // Without this check two neighbours would call each other for ever.
        if (std::find(chainUpdatedCells_.begin(), chainUpdatedCells_.end(), next) == chainUpdatedCells_.end())
            UpdateChainArround(next);
    };
    visit(-1, 0, ChainingType::Horizontal);
    visit(0, -1, ChainingType::Vertical);
    visit(0, 1, ChainingType::Vertical);
    visit(1, 0, ChainingType::Horizontal);
}

Model::Ptr<Cell> DestroyGroup::GetCellAtPosition(const Position& position) const {
    for (const Model::Ptr<Cell>& cell : cells_)
        if (cell->Row() == position.Row && cell->Column() == position.Column) return cell;
    return nullptr;
}

// The gem itself does not count, as IsNear is false at distance 0.
bool DestroyGroup::HasChainingArround(const Cell& cell) const {
    return std::any_of(cells_.begin(), cells_.end(), [&](const Model::Ptr<Cell>& c) {
        return c->Chaining() != ChainingType::None && c->IsNear(cell);
    });
}

}  // namespace Zentro::Glimmark
