// The gem board's per-frame work and the destroy record's writer and reader.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "battle/DestroyRecord.h"
#include "battle/Puzzle.h"
#include "battle/SeededRandomSource.h"
#include "bench/AllocCounter.h"

namespace {

using namespace Zentro::Glimmark;

// A view whose animations never end: the board stays as the benchmark left it.
class StillView : public IPuzzleRenderer {
public:
    Model::Ptr<AnimationController> DoExchangeAnimation(const Model::Ptr<Cell>&, const Model::Ptr<Cell>&) override {
        return controller_;
    }
    Model::Ptr<DestroyAnimationController> DoDestroyCellAnimation(const Model::Ptr<Cell>&) override {
        return std::make_shared<DestroyAnimationController>();
    }
    Model::Ptr<AnimationController> DoMoveCellAnimation(const Model::Ptr<Cell>&) override { return controller_; }
    Model::Ptr<AnimationController> DoRebuildAnimation() override { return controller_; }
    void DoBurningAnimation(const Model::Ptr<Cell>&) override {}
    void DoShowCombo(const Model::Ptr<DestroyGroup>&, int32_t) override {}
    void DoShowChain(const Model::Ptr<Cell>&, int32_t) override {}

private:
    // One controller serves swaps, moves and rebuilds, so those calls allocate nothing; only a
    // destroy makes a new one.
    Model::Ptr<AnimationController> controller_ = std::make_shared<AnimationController>();
};

// No line and no move; a line appears when the gem at (2, 1) swaps down into (2, 2).
const char* const kLayout[] = {"1234512", "3461234", "6623451", "2345123", "4512345"};
// Each row is the one above moved on by two colours, so equal colours never sit side by side or
// with one cell between them in a row or column. A line of three would need such a pair beside the
// swapped gem, so no swap makes one. kLayout is this board with three cells turned to 6.
const char* const kDead[] = {"1234512", "3451234", "5123451", "2345123", "4512345"};

// Rows are strings and columns their characters: the 6 in row 1, column 2 of kLayout becomes
// ChangeColor(2, 1, 6).
void Paint(Puzzle& p, const char* const* rows) {
    for (int32_t r = 0; r < 5; ++r)
        for (int32_t c = 0; c < 7; ++c) p.ChangeColor(c, r, rows[r][c] - '0');
}

Model::Ptr<Puzzle> NewBoard(uint64_t seed) {
    return Puzzle::Create(std::make_shared<StillView>(), 5, 7, nullptr, std::make_shared<SeededRandomSource>(seed));
}

void BoardCreate(benchmark::State& state) {
    auto view = std::make_shared<StillView>();
    auto source = std::make_shared<SeededRandomSource>(1);
    // View and source are made once and shared, so the loop leaves their cost out; the source is
    // not reseeded and its sequence runs on.
    for (auto _ : state) benchmark::DoNotOptimize(Puzzle::Create(view, 5, 7, nullptr, source));
}

// A kept swap and the line scan it runs, on a fresh board each time (made outside the timing).
void BoardScan(benchmark::State& state) {
    uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        // The swap changes the board, so each pass needs another one, painted to the same layout
        // whatever its seed.
        auto board = NewBoard(seed++);
        Paint(*board, kLayout);
        auto a = board->GetCell(2, 1), b = board->GetCell(2, 2);
        state.ResumeTiming();
        benchmark::DoNotOptimize(board->ExchangeCore(a, b));
        state.PauseTiming();
        board.reset();
        state.ResumeTiming();
    }
}

void DeadBoardTest(benchmark::State& state) {
    auto board = NewBoard(1);
    Paint(*board, kDead);
    // A board without a move offers no find at which a search could stop early.
    for (auto _ : state) benchmark::DoNotOptimize(board->IsDeadPuzzle());
}

void BoardUpdateIdle(benchmark::State& state) {
    auto board = NewBoard(1);
    // Taken after the board is built, so its construction does not count towards the frames.
    const size_t before = bench::AllocCounter::Allocations();
    for (auto _ : state) {
        board->Update(16);
        // Keeps the stamp bounded in a long run: if each frame adds its 16, the reset comes after
        // about 62.5 million frames.
        if (board->Stamp() > 1000000000) board->Stamp(0);
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocCounter::Allocations() - before) / static_cast<double>(state.iterations());
}

DestroyRecord TenThousandLines() {
    DestroyRecord record;
    int32_t stamp = 2000;
    for (int32_t i = 0; i < 10000; ++i) {
        // Steps run from 500 to 1999, so stamps strictly rise: the first line is (2500, 1, 3, 4),
        // the second (3037, 2, 4, 0).
        stamp += 500 + (i * 37) % 1500;
        record.Record(stamp, i % 5 + 1, 3 + i % 4, i % 7 == 0 ? 4 : 0);
    }
    return record;
}

void DestroyRecordWrite(benchmark::State& state) {
    const DestroyRecord record = TenThousandLines();
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = record.ToString();
        bytes += text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

void DestroyRecordRead(benchmark::State& state) {
    const std::string text = TenThousandLines().ToString();
    for (auto _ : state) benchmark::DoNotOptimize(DestroyRecord::Parse(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

// Registers during static initialisation, before main runs the benchmarks; the variable is there
// only for its initialiser's effect.
const int registered = [] {
    benchmark::RegisterBenchmark("BoardCreate", BoardCreate)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BoardScan", BoardScan)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("DeadBoardTest", DeadBoardTest)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BoardUpdate/16ms", BoardUpdateIdle)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("DestroyRecord/write", DestroyRecordWrite)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("DestroyRecord/read", DestroyRecordRead)->Unit(benchmark::kMicrosecond);
    return 0;
}();

}  // namespace
