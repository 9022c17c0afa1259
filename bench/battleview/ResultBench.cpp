// The win view's routine on the effect benchmarks' field (Field/idle is the same field with
// nothing playing): WinView/animate opens the view with a result of three stars, five heroes and
// twelve reward items and steps it from its opening until its buttons have faded in. The time is
// the mean CPU time of a frame; worst_frame_us is the worst one, with the frame that opens the view
// and sets it up counted in its frame. Until a second and a bit after the buttons take taps: their
// fade.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <memory>

#include "bench/AllocCounter.h"
#include "bench/battleview/EffectField.h"
#include "client/battle/results/WinPopView.h"
#include "client/ui/core/ViewSystem.h"
#include "model/game/SpecialIds.h"

namespace {

namespace M = Zentro::Glimmark::Model;

// Virtual time the routine may take before the run counts it as stuck.
constexpr int MostFrames = 60 * 20;

double Cpu() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

M::Ptr<M::BattleResult> Result() {
    auto result = std::make_shared<M::BattleResult>();
    result->star(3);
    result->gotCoin(1200);
    result->gotExp(80);
    result->canRebattle(true);
    result->canSweep(true);
    result->canAutoBattle(true);
    result->battleCards(std::make_shared<M::List<M::Ptr<M::BattleCard>>>());
    for (int32_t i = 0; i < 5; ++i) {
        auto card = std::make_shared<M::BattleCard>();
        card->cardId(i + 1);
        card->cardLv(5 + i);
        card->gotExp(30 + 10 * i);
        result->battleCards()->push_back(card);
    }
    result->rewards(std::make_shared<M::List<M::Ptr<M::LevelReward>>>());
    for (int32_t id : {M::SpecialIds::Coin, M::SpecialIds::Exp})
        result->rewards()->push_back([id] {
            auto coins = std::make_shared<M::LevelReward>();
            coins->itemId(id);
            coins->itemCount(100);
            return coins;
        }());
    for (int32_t i = 0; i < 12; ++i) {
        auto reward = std::make_shared<M::LevelReward>();
        reward->itemId(10001 + i % 6);
        reward->itemCount(i + 1);
        result->rewards()->push_back(reward);
    }
    return result;
}

struct Run {
    double cpu = 0;
    double worstFrame = 0;
    int frames = 0;
    size_t allocations = 0;
    bool done = false;
};

Run Animate(bench::EffectField& f) {
    Run run;
    const size_t before = bench::AllocCounter::Allocations();
    double start = Cpu();
    auto* view = dynamic_cast<WinPopView*>(ViewSystem::Current()->ShowView(WinPopView::Name));
    if (!view) return run;
    view->Setup(Result());
    const Platform::Ref<WinPopView> ref(view);
    double opening = Cpu() - start;
    for (int buttonsDone = 0; run.frames < MostFrames && buttonsDone < 75; ++run.frames) {
        const double p = Cpu();
        f.Step(1);
        const double frame = Cpu() - p + opening;
        opening = 0;
        run.cpu += frame;
        run.worstFrame = std::max(run.worstFrame, frame);
        if (ref && ref->ButtonContainer && ref->ButtonContainer->interactable) ++buttonsDone;
    }
    run.done = ref && ref->ButtonContainer && ref->ButtonContainer->alpha == 1;
    run.allocations = bench::AllocCounter::Allocations() - before;
    if (WinPopView* v = ref.Get()) v->Close();
    f.Step(60);
    return run;
}

void WinViewAnimate(benchmark::State& state) {
    bench::EffectField f;
    if (!f.Ok()) {
        state.SkipWithError("no field");
        return;
    }
    // One run unmeasured: the templates built and the pictures loaded.
    Animate(f);
    double worst = 0;
    int64_t frames = 0;
    size_t allocations = 0;
    for (auto _ : state) {
        const Run run = Animate(f);
        if (!run.done) {
            state.SkipWithError("the win view did not reach its buttons");
            return;
        }
        state.SetIterationTime(run.cpu / run.frames);
        worst = std::max(worst, run.worstFrame);
        frames += run.frames;
        allocations += run.allocations;
    }
    state.counters["worst_frame_us"] = worst * 1e6;
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

}  // namespace

BENCHMARK(WinViewAnimate)->Name("WinView/animate")->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(5);
