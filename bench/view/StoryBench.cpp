// The story dialogue's frame cost, undrawn: one bubble typing at 12 characters a second against the
// same bubble with its line complete. Each run is a fixed ten seconds of frames, timed one by one, so
// the median and the worst frame (in processor time) are reported beside the mean.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "bench/view/ViewScreen.h"
#include "client/app/story/StoryPopView.h"
#include "client/ui/core/ViewSystem.h"
#include "client/ui/testing/UiRoot.h"
#include "model/game/DailyRecords.h"
#include "platform/media/Resources.h"

namespace bench {
namespace {

namespace Model = Zentro::Glimmark::Model;
using namespace Platform;

constexpr int Frames = 600;

// This thread's processor time: a frame's own cost, without the time the shared machine gave others.
double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct StoryScreen {
    StoryScreen() {
        UiTesting::BuildRoot(s.E());
        s.stepper.Step(2);
        StoryPopView::RegisterTemplate(Resources::Instance());
        view = dynamic_cast<StoryPopView*>(ViewSystem::Current()->ShowView(StoryPopView::Name));
        if (!view) return;
        auto line = std::make_shared<Model::TaskStory>();
        line->storyId(1);
        line->storyIndex(1);
        line->cardId(1);
        // Longer than ten seconds of typing: it types for the whole run.
        std::string text;
        while (text.size() < 3 * 160) text += "勇者啊，北方的港口已经被魔物占领了。";
        line->storyLines(text);
        view->Setup({line});
        // Shown, and past the background's fade: the line is typing.
        s.stepper.StepSeconds(0.5);
    }

    Screen s{false};
    StoryPopView* view = nullptr;
};

void Run(benchmark::State& state, bool complete) {
    StoryScreen screen;
    if (!screen.view || !screen.view->currentLine()) {
        state.SkipWithError("the story did not start");
        return;
    }
    if (complete) screen.view->currentLine()->Complete();
    HeadlessStepper& stepper = screen.s.stepper;
    stepper.Step(10);
    std::vector<double> frames;
    frames.reserve(Frames);
    const size_t before = AllocCounter::Allocations();
    for (auto _ : state) {
        const double start = ThreadMs();
        stepper.Step(1);
        frames.push_back(ThreadMs() - start);
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocCounter::Allocations() - before) / static_cast<double>(state.iterations());
    state.counters["typing"] = screen.view->currentLine()->IsPlaying() ? 1 : 0;
    std::sort(frames.begin(), frames.end());
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["worst_ms"] = frames.back();
}

void Typing(benchmark::State& state) { Run(state, false); }
void Idle(benchmark::State& state) { Run(state, true); }
BENCHMARK(Typing)->Name("Story/typing")->Iterations(Frames)->Unit(benchmark::kMicrosecond);
BENCHMARK(Idle)->Name("Story/idle")->Iterations(Frames)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
