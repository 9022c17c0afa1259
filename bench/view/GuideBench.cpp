// The guide mask's frame cost: the town scrolling 4 px a frame (as Main/scroll) with the boat
// highlighted, so the mask's copy, ring and hand follow it every frame. Compare with Main/scroll of
// the same run.
#include <benchmark/benchmark.h>

#include "bench/view/TownScreen.h"
#include "client/app/guide/GuideMask.h"

namespace bench {
namespace {

void Follow(benchmark::State& state) {
    TownScreen town(state.range(0) != 0);
    Main* scene = TownScreen::Town();
    GuideMask* mask = scene && scene->Boat ? GuideMask::Hightlight(scene->Boat->GetNode()) : nullptr;
    if (!mask) {
        state.SkipWithError("the town or its mask did not start");
        return;
    }
    CountAllocs(state, town.s.stepper, [&] { town.ScrollStep(); });
    state.counters["following"] = mask->CopiedVisual() ? 1 : 0;
}
BENCHMARK(Follow)->Name("GuideMask/follow")->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(Follow)->Name("GuideMask/follow_drawn")->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
