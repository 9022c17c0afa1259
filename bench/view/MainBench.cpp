// The town's frame cost: the town scene under the UI root and its banner, with its lockers, no
// view open, for a player at full energy, bread and skill points with no town task running; idle,
// and with the town scrolled 4 px a frame from one end to the other and back.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/view/TownScreen.h"

namespace bench {
namespace {

void Idle(benchmark::State& state) {
    TownScreen town(state.range(0) != 0);
    if (!TownScreen::Town()) {
        state.SkipWithError("the town did not start");
        return;
    }
    CountAllocs(state, town.s.stepper);
    state.counters["open_views"] = static_cast<double>(ViewSystem::Current()->OpenViews().size());
}
BENCHMARK(Idle)->Name("Main/idle")->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(Idle)->Name("Main/idle_drawn")->Arg(1)->Unit(benchmark::kMicrosecond);

void Scroll(benchmark::State& state) {
    TownScreen town(state.range(0) != 0);
    Main* scene = TownScreen::Town();
    if (!scene) {
        state.SkipWithError("the town did not start");
        return;
    }
    CountAllocs(state, town.s.stepper, [&] { town.ScrollStep(); });
}
BENCHMARK(Scroll)->Name("Main/scroll")->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(Scroll)->Name("Main/scroll_drawn")->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
