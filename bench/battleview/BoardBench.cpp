// The board view's cost of one swap with three cascades over the core's board: every frame from
// the swap until the board rests again, undrawn. After the first run every gem, shadow and label
// comes from the pool, so no scene object is made (nodes_created counts the objects, nodes and
// their components, made in all runs after the first).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/Cell.h"
#include "battle/LogHelper.h"
#include "battle/Puzzle.h"
#include "battle/SeededRandomSource.h"
#include "battle/TestPuzzleRenderer.h"
#include "bench/AllocCounter.h"
#include "bench/view/ViewScreen.h"
#include "client/battle/board/BattlePuzzle.h"
#include "client/battle/gems/BattleGem.h"
#include "client/ui/testing/UiRoot.h"
#include "platform/engine/Object.h"
#include "platform/media/Resources.h"
#include "platform/ui/Canvas.h"

namespace {

namespace G = Zentro::Glimmark;

// The board before the swap of (3, 3) and (3, 4): the 3 that comes up makes 3 3 3 in row 3, and
// the falls after it make two more lines of gems already on the board.
const std::vector<std::string> Cascade = {"4115423", "3154135", "2233114", "1244335", "1323142"};

// Objects made so far: each new object takes the next id.
int32_t NextObjectId() { return Platform::Object().InstanceId(); }

struct BoardScreen {
    BoardScreen() {
        // The core's console lines would go to standard output, into the benchmark's report.
        Zentro::Glimmark::LogHelper::SetConsole([](std::string_view) {});
        Platform::Engine& e = s.E();
        UiTesting::BuildRoot(e);
        s.stepper.Step(2);
        BattlePuzzle::RegisterTemplate(Platform::Resources::Instance());
        {
            Platform::Engine::SetupBatch batch(e);
            Platform::Node& canvas = e.CreateNode("Board");
            canvas.AddComponent<Platform::Canvas>();
            board = &BattlePuzzle::Build(e, canvas);
        }
        s.stepper.Step(1);
        view = std::shared_ptr<G::IPuzzleRenderer>(board, [](G::IPuzzleRenderer*) {});
    }

    // One swap from the painted board until it rests; answers the frames run, or -1 when it did
    // not rest.
    int Run() {
        puzzle = G::Puzzle::Create(view, 5, 7, nullptr, std::make_shared<G::SeededRandomSource>(1));
        G::Testing::Paint(*puzzle, Cascade);
        board->Setup(nullptr, puzzle);
        board->Disable();
        board->Enable();
        groups = 0;
        puzzle->GroupDestroyed.Subscribe([this](const G::Puzzle&, const G::DestroyGroupEventArgs&) { ++groups; });
        board->Exchange(board->GetGemAtPosition(3, 3), board->GetGemAtPosition(3, 4));
        int frames = 0;
        int quiet = 0;
        // Bounded: ten virtual seconds.
        while (frames < 600 && quiet < 2) {
            s.stepper.Step(1);
            puzzle->Update(16);
            ++frames;
            quiet = puzzle->CheckAllStatic(true) ? quiet + 1 : 0;
        }
        board->Disable();
        return quiet >= 2 ? frames : -1;
    }

    bench::Screen s{false};
    BattlePuzzle* board = nullptr;
    std::shared_ptr<G::IPuzzleRenderer> view;
    G::Model::Ptr<G::Puzzle> puzzle;
    int groups = 0;
};

void BoardCascade(benchmark::State& state) {
    BoardScreen screen;
    if (screen.Run() < 0 || screen.groups < 3) {
        state.SkipWithError("the swap did not cascade three times and rest");
        return;
    }
    const int32_t firstId = NextObjectId();
    const size_t before = bench::AllocCounter::Allocations();
    int64_t frames = 0;
    for (auto _ : state) {
        const int n = screen.Run();
        if (n < 0) {
            state.SkipWithError("the board did not rest");
            return;
        }
        frames += n;
    }
    // The probe itself is one object.
    state.counters["nodes_created"] = static_cast<double>(NextObjectId() - firstId - 1);
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["groups"] = static_cast<double>(screen.groups);
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocCounter::Allocations() - before) / static_cast<double>(frames);
}

}  // namespace

BENCHMARK(BoardCascade)->Name("Board/cascade")->Unit(benchmark::kMillisecond);
