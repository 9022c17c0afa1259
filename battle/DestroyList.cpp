/*
 * Gathers lines of gems into shapes, turns the shapes into burning groups and runs the timers of
 * those groups. A scan calls AddRange for its lines and then Commit, which empties the shape list,
 * so FindUnion finds something only between the two. Update later takes burnt-out groups off the
 * list and hands them to the board.
 */
#include "battle/DestroyList.h"

#include <algorithm>

#include "battle/Puzzle.h"

namespace Zentro::Glimmark {

namespace {
// Compares by address: two gems of the same colour are still different gems.
bool Holds(const std::vector<Model::Ptr<Cell>>& cells, const Cell& cell) {
    return std::any_of(cells.begin(), cells.end(), [&](const Model::Ptr<Cell>& c) { return c.get() == &cell; });
}
}  // namespace

const std::vector<Model::Ptr<Cell>>* DestroyList::FindUnion(const Cell& cell) const {
    for (const Union& u : cellUnions_)
        if (Holds(u, cell)) return &u;
    return nullptr;
}

void DestroyList::AddRange(std::span<const Model::Ptr<Cell>> cells) {
    std::vector<size_t> found;  // indexes into cellUnions_, in order of discovery
    for (const Model::Ptr<Cell>& cell : cells) {
        if (!cell) continue;
        for (size_t i = 0; i < cellUnions_.size(); ++i) {
            if (!Holds(cellUnions_[i], *cell)) continue;
            if (std::find(found.begin(), found.end(), i) == found.end()) found.push_back(i);
            // Shapes never share a gem, because AddRange merges those that would, so the first hit
            // is the only one.
            break;
        }
    }
    if (found.empty()) {
        Union u;
        for (const Model::Ptr<Cell>& cell : cells)
            if (cell && !Holds(u, *cell)) u.push_back(cell);
        // If the input held no gems this shape is empty, and Commit passes over it.
        cellUnions_.push_back(std::move(u));
        return;
    }
    Union& target = cellUnions_[found.front()];
    for (const Model::Ptr<Cell>& cell : cells)
        if (cell && !Holds(target, *cell)) target.push_back(cell);
    for (size_t k = 1; k < found.size(); ++k)
        for (const Model::Ptr<Cell>& cell : cellUnions_[found[k]])
            if (!Holds(target, *cell)) target.push_back(cell);
    // Remove the merged shapes from the back so the remaining indexes stay valid.
    std::vector<size_t> merged(found.begin() + 1, found.end());
    // With 1 and 3 to remove, erasing 1 first would move shape 3 to index 2. The target may shift
    // too, but it is not used after this.
    std::sort(merged.begin(), merged.end(), std::greater<>());
    for (size_t i : merged) cellUnions_.erase(cellUnions_.begin() + static_cast<std::ptrdiff_t>(i));
}

Model::Ptr<DestroyGroup> DestroyList::GetGroup(const Cell& cell) const {
    for (const Model::Ptr<DestroyGroup>& g : groups_)
        if (g->Contains(cell)) return g;
    return nullptr;
}

bool DestroyList::Commit() {
    bool result = false;
    for (const Union& u : cellUnions_) {
        std::vector<Model::Ptr<DestroyGroup>> touched;
        std::vector<Model::Ptr<Cell>> fresh;
        for (const Model::Ptr<Cell>& cell : u) {
            Model::Ptr<DestroyGroup> g = GetGroup(*cell);
            if (!g)
                fresh.push_back(cell);
            else if (std::find(touched.begin(), touched.end(), g) == touched.end())
                touched.push_back(g);
        }
        if (touched.size() >= 2) {
            // The first touched group with a chain mark absorbs the others; without one, the first
            // group touched does.
            auto withChain = std::find_if(touched.begin(), touched.end(), [](const auto& g) { return g->Chain() > 0; });
            Model::Ptr<DestroyGroup> target = withChain != touched.end() ? *withChain : touched.front();
            for (const Model::Ptr<DestroyGroup>& g : touched) {
                if (g == target) continue;
                target->JoinGroup(*g);
                groups_.erase(std::remove(groups_.begin(), groups_.end(), g), groups_.end());
            }
            touched.assign(1, target);
        }
        // A shape of burning gems alone can still merge groups above, but that does not count as a
        // new burn.
        if (fresh.empty()) continue;
        if (touched.empty()) {
            auto group = std::make_shared<DestroyGroup>(puzzle_.Renderer().get());
            // Must run while the group is still new; after IsNewGroup(false) a swapped gem in the
            // first line would already make a chain.
            group->AddRange(fresh);
            groups_.push_back(group);
            group->IsNewGroup(false);
        } else {
            touched.front()->AddRange(fresh);
        }
        result = true;
    }
    cellUnions_.clear();
    return result;
}

void DestroyList::Update(int32_t elapsed) {
    if (groups_.empty()) return;
    // A snapshot: removing a group may reach the view, and a view may reach back into the board.
    const std::vector<Model::Ptr<DestroyGroup>> updating = groups_;
    for (auto it = updating.rbegin(); it != updating.rend(); ++it) {
        const Model::Ptr<DestroyGroup> group = *it;
        auto at = std::find(groups_.begin(), groups_.end(), group);
        // A call to the board earlier in this loop may have removed the group.
        if (at == groups_.end()) continue;
        group->Update(elapsed);
        if (!group->IsBurningDown()) continue;
        // Off the list before the board is told, so code reached from there no longer finds it;
        // the local pointer keeps it alive.
        groups_.erase(at);
        puzzle_.DestroyGroup(group);
    }
}

}  // namespace Zentro::Glimmark
