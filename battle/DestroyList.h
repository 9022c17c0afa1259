#pragma once
// The burning groups of a board. A scan hands in each line of three it finds (lines that share a gem
// are joined into one shape); Commit turns the shapes into burning groups, joining groups they touch.
#include <cstdint>
#include <span>
#include <vector>

#include "battle/Cell.h"
#include "battle/DestroyGroup.h"
#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

class Puzzle;

class DestroyList {
public:
    static constexpr int32_t BurningDuration = DestroyGroup::BurningDuration;

    explicit DestroyList(Puzzle& puzzle) : puzzle_(puzzle) {}
    DestroyList(const DestroyList&) = delete;
    DestroyList& operator=(const DestroyList&) = delete;

    void AddRange(std::span<const Model::Ptr<Cell>> cells);
    void Add(const Model::Ptr<Cell>& cell) { AddRange(std::span<const Model::Ptr<Cell>>(&cell, 1)); }
    // The first shape of the running scan that holds the cell, or null.
    const std::vector<Model::Ptr<Cell>>* FindUnion(const Cell& cell) const;
    // True when some gem started burning in a group.
    bool Commit();
    // Runs the timers; burnt-out groups go to the board, the most recently made first.
    void Update(int32_t elapsed);
    Model::Ptr<DestroyGroup> GetGroup(const Cell& cell) const;
    const Model::Ptr<DestroyGroup>& GetGroup(int32_t index) const { return groups_.at(static_cast<size_t>(index)); }
    int32_t GroupCount() const { return static_cast<int32_t>(groups_.size()); }
    void Clear() { groups_.clear(); }

private:
    using Union = std::vector<Model::Ptr<Cell>>;

    Puzzle& puzzle_;
    std::vector<Model::Ptr<DestroyGroup>> groups_;
    std::vector<Union> cellUnions_;
};

}  // namespace Zentro::Glimmark
