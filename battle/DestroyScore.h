#pragma once
// The live score the board fills while the player plays.
#include <cstdint>
#include <map>

#include "battle/IDestroyScore.h"
#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

class Cell;
class DestroyGroup;

class DestroyScore : public IDestroyScore {
public:
    DestroyScore() { Combo(0); }
    DestroyScore(const DestroyScore&) = delete;
    DestroyScore& operator=(const DestroyScore&) = delete;

    ChangedEvent& Changed() override { return changed_; }
    int32_t Combo() const override { return combo_; }
    // Stores the value and raises Changed.
    void Combo(int32_t value);
    int32_t GetCellCount(int32_t color) const override;
    int32_t GetChainCount(int32_t color) const override;
    // Empties the counts, then Combo 0 (one Changed) and one more Changed.
    void Reset() override;

    // No event.
    void AddDestroyCount(int32_t color, int32_t count) { colorCount_[color] += count; }
    void AddChainCount(int32_t color, int32_t count) { chainCount_[color] += count; }
    void AddDestroyCell(const Cell& cell);
    // Counts only; chain counts stay.
    void AddDestroyCells(int32_t color, int32_t count);
    // One Changed for a group with gems.
    void AddDestroyGroup(const DestroyGroup& group);

    virtual void OnChanged() { changed_.Raise(*this); }

private:
    std::map<int32_t, int32_t> colorCount_;
    std::map<int32_t, int32_t> chainCount_;
    ChangedEvent changed_;
    int32_t combo_ = 0;
};

}  // namespace Zentro::Glimmark
