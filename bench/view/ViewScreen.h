#pragma once
// What the view benchmarks share: an engine with the UI toolkit, and the per-frame loop that
// counts allocations.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <functional>

#include "bench/AllocCounter.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/HeadlessStepper.h"
#include "platform/media/DeviceInfo.h"
#include "platform/ui/UiSystem.h"

namespace bench {

// An engine with the UI toolkit, drawing every frame when asked.
struct Screen {
    explicit Screen(bool drawn) : ui(stepper.GetEngine(), Platform::UiOptions{640, 1136, false, drawn, "bench"}) {
        Platform::EngineLog::SetEcho(false);
        Platform::DeviceInfo::Instance().readOnlyPath = "/nonexistent";
        Platform::DeviceInfo::Instance().dataPath = "/nonexistent";
    }
    Platform::Engine& E() { return stepper.GetEngine(); }
    Platform::HeadlessStepper stepper;
    Platform::UiSystem ui;
};

// One frame per iteration, `beforeFrame` (when given) ahead of each; the allocations per frame
// go into the counter "allocs_per_frame".
inline void CountAllocs(benchmark::State& state, Platform::HeadlessStepper& stepper,
                        const std::function<void()>& beforeFrame = {}) {
    stepper.Step(10);
    const size_t before = AllocCounter::Allocations();
    for (auto _ : state) {
        if (beforeFrame) beforeFrame();
        stepper.Step(1);
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocCounter::Allocations() - before) / static_cast<double>(state.iterations());
}

}  // namespace bench
