#pragma once
// Gems that burn together. Each gem that joins restarts the timer; a swapped gem joining an existing
// group marks the gems connected to it as a chain.
#include <cstdint>
#include <span>
#include <vector>

#include "battle/Cell.h"
#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

class IPuzzleRenderer;

class DestroyGroup {
public:
    static constexpr int32_t BurningDuration = 800;

    explicit DestroyGroup(IPuzzleRenderer* renderer) : renderer_(renderer) {}
    DestroyGroup(const DestroyGroup&) = delete;
    DestroyGroup& operator=(const DestroyGroup&) = delete;

    const std::vector<Model::Ptr<Cell>>& Cells() const { return cells_; }
    // The colour of the first gem; 0 for a group without gems.
    int32_t Color() const { return cells_.empty() ? 0 : cells_.front()->Color(); }
    int32_t BurningRemain() const { return burningRemain_; }
    void BurningRemain(int32_t v) { burningRemain_ = v; }
    bool IsBurningDown() const { return isBurningDown_; }
    bool IsNewGroup() const { return isNewGroup_; }
    void IsNewGroup(bool v) { isNewGroup_ = v; }
    // The gems with a chain mark.
    int32_t Chain() const;

    // Appends a gem not in the group yet and restarts the timer.
    void Add(const Model::Ptr<Cell>& cell);
    // Adds the gems; a swapped gem among them makes a chain when the group is not new.
    void AddRange(std::span<const Model::Ptr<Cell>> cells);
    void JoinGroup(const DestroyGroup& group);
    bool Contains(const Cell& cell) const;
    void ResetBurning() { burningRemain_ = BurningDuration; }
    // One timer step of `elapsed` ms at the current director's burning speed.
    void Update(int32_t elapsed);

    void UpdateChain(const Model::Ptr<Cell>& startCell);
    void UpdateChainArround(const Model::Ptr<Cell>& cell);
    Model::Ptr<Cell> GetCellAtPosition(const Position& position) const;
    bool HasChainingArround(const Cell& cell) const;

private:
    std::vector<Model::Ptr<Cell>> cells_;
    std::vector<Model::Ptr<Cell>> chainUpdatedCells_;
    IPuzzleRenderer* renderer_;
    int32_t burningRemain_ = BurningDuration;
    bool isBurningDown_ = false;
    bool isNewGroup_ = true;
};

}  // namespace Zentro::Glimmark
