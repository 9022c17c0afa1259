// One frame of the engine: an idle scene of 1 000 nodes with 100 per-frame hooks, 1 000 running
// float tweens, and 1 000 routines waiting on seconds. Each reports its heap allocations per frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocCounter.h"
#include "platform/engine/HeadlessStepper.h"
#include "platform/tween/Tweens.h"

namespace bench {
namespace {

using namespace Platform;

class Ticker : public Component {
    GLIM_COMPONENT(Ticker)

public:
    int ticks = 0;

protected:
    void OnFrame() override { ++ticks; }
};

class Host : public Component {
    GLIM_COMPONENT(Host)
};

// Steps frames under the timer, counting the allocations they make.
void RunFrames(benchmark::State& state, HeadlessStepper& stepper) {
    stepper.Step(10);  // warmed up
    const size_t before = AllocCounter::Allocations();
    for (auto _ : state) stepper.Step(1);
    const size_t made = AllocCounter::Allocations() - before;
    state.counters["allocs_per_frame"] = static_cast<double>(made) / static_cast<double>(state.iterations());
}

void FrameLoop(benchmark::State& state) {
    HeadlessStepper stepper;
    Engine& engine = stepper.GetEngine();
    std::vector<Node*> nodes;
    for (int i = 0; i < 1000; ++i) {
        Node* parent = i < 10 ? nullptr : nodes[static_cast<size_t>(i % 10)];
        Node& n = engine.CreateNode("n" + std::to_string(i), parent);
        if (i % 10 == 0) n.AddComponent<Ticker>();
        nodes.push_back(&n);
    }
    RunFrames(state, stepper);
}
BENCHMARK(FrameLoop)->Name("FrameLoop/idle");

void Tweens(benchmark::State& state) {
    HeadlessStepper stepper;
    std::vector<float> values(static_cast<size_t>(state.range(0)));
    for (float& v : values)
        Platform::Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1, 1).SetLoops(-1, LoopType::Yoyo);
    RunFrames(state, stepper);
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(Tweens)->Arg(1000);

Routine Waiting(int64_t* resumes) {
    for (;;) {
        co_await WaitSeconds{0.05};
        ++*resumes;
    }
}

void Routines(benchmark::State& state) {
    HeadlessStepper stepper;
    Host& host = stepper.GetEngine().CreateNode("host").AddComponent<Host>();
    int64_t resumes = 0;
    for (int64_t i = 0; i < state.range(0); ++i) host.StartRoutine(Waiting(&resumes));
    RunFrames(state, stepper);
    benchmark::DoNotOptimize(resumes);
}
BENCHMARK(Routines)->Arg(1000);

}  // namespace
}  // namespace bench
