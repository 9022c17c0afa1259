/*
 * Tallies destroyed and chained gems per colour in two maps and tells listeners through OnChanged.
 * AddDestroyCount and AddChainCount are silent, so the adding methods here count first and raise
 * the event once afterwards, when the totals are complete.
 */
#include "battle/DestroyScore.h"

#include "battle/Cell.h"
#include "battle/DestroyGroup.h"

namespace Zentro::Glimmark {

namespace {
// Uses find rather than operator[], so asking for an uncounted colour gives 0 without adding an
// entry to the map.
int32_t Entry(const std::map<int32_t, int32_t>& counts, int32_t color) {
    auto it = counts.find(color);
    return it == counts.end() ? 0 : it->second;
}
}  // namespace

void DestroyScore::Combo(int32_t value) {
    combo_ = value;
    OnChanged();
}

int32_t DestroyScore::GetCellCount(int32_t color) const { return Entry(colorCount_, color); }
int32_t DestroyScore::GetChainCount(int32_t color) const { return Entry(chainCount_, color); }

void DestroyScore::Reset() {
    colorCount_.clear();
    chainCount_.clear();
    Combo(0);
    OnChanged();
}

void DestroyScore::AddDestroyCell(const Cell& cell) {
    AddDestroyCount(cell.Color(), 1);
    if (cell.Chaining() != ChainingType::None) AddChainCount(cell.Color(), 1);
    OnChanged();
}

void DestroyScore::AddDestroyCells(int32_t color, int32_t count) {
    AddDestroyCount(color, count);
    OnChanged();
}

void DestroyScore::AddDestroyGroup(const DestroyGroup& group) {
    for (const Model::Ptr<Cell>& cell : group.Cells()) {
        AddDestroyCount(cell->Color(), 1);
        if (cell->Chaining() != ChainingType::None) AddChainCount(cell->Color(), 1);
    }
    if (!group.Cells().empty()) OnChanged();
}

}  // namespace Zentro::Glimmark
