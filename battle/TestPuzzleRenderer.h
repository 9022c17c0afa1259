#pragma once
// Test support: a board view that keeps every controller it returns and completes them when told,
// in call order or with the gems' removals reported in reverse; it can also misbehave (return null
// or a controller already completed).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "battle/Cell.h"
#include "battle/DestroyGroup.h"
#include "battle/IPuzzleRenderer.h"
#include "battle/Puzzle.h"

namespace Zentro::Glimmark::Testing {

class TestPuzzleRenderer : public IPuzzleRenderer {
public:
    enum class Mode { Normal, ReturnNull, ReturnCompleted };

    Mode mode = Mode::Normal;
    // Report the pending removals' Destroyed last asked first.
    bool reverseDestroyed = false;

    std::vector<std::pair<Cell*, Cell*>> exchanges;
    std::vector<Cell*> moves;
    std::vector<Cell*> destroys;
    std::vector<Cell*> burnings;
    std::vector<int32_t> combos;
    std::vector<std::pair<Cell*, int32_t>> chains;
    int32_t rebuilds = 0;

    Model::Ptr<AnimationController> DoExchangeAnimation(const Model::Ptr<Cell>& cell1,
                                                        const Model::Ptr<Cell>& cell2) override {
        exchanges.emplace_back(cell1.get(), cell2.get());
        return Make();
    }
    Model::Ptr<DestroyAnimationController> DoDestroyCellAnimation(const Model::Ptr<Cell>& cell) override {
        destroys.push_back(cell.get());
        if (mode == Mode::ReturnNull) return nullptr;
        auto c = std::make_shared<DestroyAnimationController>();
        if (mode == Mode::ReturnCompleted)
            c->RaiseCompleted();
        else
            pendingDestroys_.push_back(c);
        return c;
    }
    Model::Ptr<AnimationController> DoMoveCellAnimation(const Model::Ptr<Cell>& cell) override {
        moves.push_back(cell.get());
        return Make();
    }
    Model::Ptr<AnimationController> DoRebuildAnimation() override {
        ++rebuilds;
        return Make();
    }
    void DoBurningAnimation(const Model::Ptr<Cell>& cell) override { burnings.push_back(cell.get()); }
    void DoShowCombo(const Model::Ptr<DestroyGroup>&, int32_t combo) override { combos.push_back(combo); }
    void DoShowChain(const Model::Ptr<Cell>& cell, int32_t chain) override { chains.emplace_back(cell.get(), chain); }

    bool HasPending() const { return !pending_.empty() || !pendingDestroys_.empty(); }

    // Completes everything asked for so far: the removals (every Destroyed, then every Completed),
    // then the other animations in call order.
    void CompleteAll() {
        auto destroys = std::move(pendingDestroys_);
        pendingDestroys_.clear();
        if (reverseDestroyed)
            for (auto it = destroys.rbegin(); it != destroys.rend(); ++it) (*it)->RaiseDestroyed();
        else
            for (auto& c : destroys) c->RaiseDestroyed();
        for (auto& c : destroys) c->RaiseCompleted();
        auto others = std::move(pending_);
        pending_.clear();
        for (auto& c : others) c->RaiseCompleted();
    }

private:
    Model::Ptr<AnimationController> Make() {
        if (mode == Mode::ReturnNull) return nullptr;
        auto c = std::make_shared<AnimationController>();
        if (mode == Mode::ReturnCompleted)
            c->RaiseCompleted();
        else
            pending_.push_back(c);
        return c;
    }

    std::vector<Model::Ptr<AnimationController>> pending_;
    std::vector<Model::Ptr<DestroyAnimationController>> pendingDestroys_;
};

// Frames of `frame` ms, completing the view's animations after each, until the board is idle with
// nothing pending and no scan due (or `maxFrames` ran out). Answers the frames run.
inline int32_t Settle(Puzzle& puzzle, TestPuzzleRenderer& view, int32_t frame = 16, int32_t maxFrames = 5000) {
    int32_t frames = 0;
    int32_t quiet = 0;
    while (frames < maxFrames) {
        puzzle.Update(frame);
        view.CompleteAll();
        ++frames;
        const bool idle = puzzle.CheckAllStatic(true) && !view.HasPending();
        quiet = idle ? quiet + 1 : 0;
        if (quiet >= 3) break;
    }
    return frames;
}

// Sets the colours of the whole board from rows of digits (row 0 first).
inline void Paint(Puzzle& puzzle, const std::vector<std::string>& rows) {
    for (int32_t r = 0; r < static_cast<int32_t>(rows.size()); ++r)
        for (int32_t c = 0; c < static_cast<int32_t>(rows[static_cast<size_t>(r)].size()); ++c)
            puzzle.ChangeColor(c, r, rows[static_cast<size_t>(r)][static_cast<size_t>(c)] - '0');
}

// The board's colours as rows of digits, '.' for an empty place.
inline std::vector<std::string> Colors(const Puzzle& puzzle) {
    std::vector<std::string> rows;
    for (int32_t r = 0; r < puzzle.Rows(); ++r) {
        std::string line;
        for (int32_t c = 0; c < puzzle.Columns(); ++c) {
            auto cell = puzzle.GetCell(c, r);
            line.push_back(cell ? static_cast<char>('0' + cell->Color()) : '.');
        }
        rows.push_back(line);
    }
    return rows;
}

// True when some row or column holds three of a colour in a row.
inline bool HasLine(const Puzzle& puzzle) {
    for (int32_t c = 0; c < puzzle.Columns(); ++c)
        for (int32_t r = 0; r < puzzle.Rows(); ++r) {
            auto a = puzzle.GetCell(c, r);
            if (!a) continue;
            auto same = [&](int32_t cc, int32_t rr) {
                auto b = puzzle.GetCell(cc, rr);
                return b && b->Color() == a->Color();
            };
            if ((same(c + 1, r) && same(c + 2, r)) || (same(c, r + 1) && same(c, r + 2))) return true;
        }
    return false;
}

}  // namespace Zentro::Glimmark::Testing
