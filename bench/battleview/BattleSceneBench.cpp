// The battle scene's frame costs against the core alone: a whole PVE auto battle on the scene
// (real effects, 60 frames per virtual second, undrawn) per frame, beside the core-only battle of
// the same teams and seed per core tick; a drawn battle frame at 768 x 1024 against the same
// screen without the battle; and an idle gem phase (the hint shown, only the TIME fill moving),
// which should allocate nothing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "apps/battle-headless/BattleRunner.h"
#include "apps/battle-headless/BattleTeams.h"
#include "battle/LogHelper.h"
#include "battle/Puzzle.h"
#include "battle/PuzzleTip.h"
#include "battle/director/Director.h"
#include "bench/AllocCounter.h"
#include "client/battle/board/BattlePuzzle.h"
#include "client/battle/gems/BattleGem.h"
#include "client/battle/scene/Battle.h"
#include "client/battle/scene/BattleScenes.h"
#include "client/battle/toolbar/PVEToolBarView.h"
#include "client/ui/navigation/GameScene.h"
#include "client/ui/navigation/NavigationManager.h"
#include "client/ui/testing/UiRoot.h"
#include "client/ui/views/MessageBox.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/HeadlessStepper.h"
#include "platform/media/DeviceInfo.h"
#include "platform/media/Resources.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/testing/ScreenTest.h"

namespace {

namespace G = Zentro::Glimmark;

class BenchLaunch : public GameScene {
    GLIM_COMPONENT(BenchLaunch)
};

// The UI root's scene and an optional battle on a screen of its own.
struct BattleScreen {
    BattleScreen(bool drawn, int width, int height)
        : ui(stepper.GetEngine(), Platform::UiOptions{width, height, false, drawn, "bench"}) {
        Platform::EngineLog::SetEcho(false);
        // The core's console lines would go to standard output, into the benchmark's report.
        Zentro::Glimmark::LogHelper::SetConsole([](std::string_view) {});
        Platform::DeviceInfo::Instance().readOnlyPath = GLIM_ARTGEN_DIR;
        Platform::DeviceInfo::Instance().dataPath = GLIM_ARTGEN_DIR "/no-data";
        Platform::Engine& e = stepper.GetEngine();
        e.AddScene("Launch", [](Platform::Engine& engine) {
            UiTesting::BuildRoot(engine);
            engine.CreateNode("Launch").AddComponent<BenchLaunch>();
        });
        e.LoadScene("Launch");
        stepper.Step(2);
        // Kept across loads, as the harness's: the board's drags go through it.
        Platform::Node& events = e.CreateNode("EventSystem");
        events.AddComponent<Platform::EventSystem>();
        e.KeepAcrossLoads(events);
        MessageBox::RegisterTemplate(Platform::Resources::Instance());
        BattleScenes::Register(e);
    }
    ~BattleScreen() {
        if (Battle* b = Battle::Current()) b->Unload();
        stepper.Step(2);
        Battle::NextSeed(std::nullopt);
        Battle::NextTestTeams(nullptr);
    }
    Battle* Open(Battle::TeamLoader teams) {
        Battle::NextSeed(1);
        Battle::NextTestTeams(std::move(teams));
        stepper.GetEngine().LoadScene(Battle::SceneName, Platform::LoadSceneMode::Additive);
        stepper.Step(2);
        return Battle::Current();
    }
    Platform::HeadlessStepper stepper;
    Platform::UiSystem ui;
};

void LoadLevel(G::Director& d) { G::Apps::BattleTeams::LoadSynthetic(d, 5, 3, 5); }

// The core alone: the same teams and seed through the headless runner, per core tick.
void CorePveAuto(benchmark::State& state) {
    int64_t ticks = 0;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        G::Apps::BattleSpec spec;
        spec.mode = G::Apps::BattleMode::PveAuto;
        spec.seed = 1;
        spec.tracing = false;
        spec.load = [](G::Director& d) { return G::Apps::BattleTeams::LoadSynthetic(d, 5, 3, 5); };
        const G::Apps::BattleOutcome out = G::Apps::BattleRunner::Run(spec);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!out.Ok()) {
            state.SkipWithError("the core battle did not end");
            return;
        }
        ticks += out.ticks;
    }
    state.counters["ms_per_frame"] = seconds * 1000.0 / static_cast<double>(ticks);
    state.counters["frames"] = static_cast<double>(ticks) / static_cast<double>(state.iterations());
}

// A whole auto battle on the scene: its frames from the scene's start to the battle's end.
void ScenePveAuto(benchmark::State& state) {
    int64_t frames = 0;
    size_t allocations = 0;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = std::make_unique<BattleScreen>(false, 640, 1136);
        Battle* battle = screen->Open(LoadLevel);
        if (!battle || !battle->GetDirector() || !battle->PVEToolBar || !battle->PVEToolBar->AutoBattleToggle) {
            state.SkipWithError("no battle scene");
            return;
        }
        battle->PVEToolBar->AutoBattleToggle->isOn(true);
        const auto director = battle->GetDirector();
        const size_t before = bench::AllocCounter::Allocations();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        int64_t n = 0;
        // Twenty virtual minutes at most: a stuck battle ends the run with an error.
        while (director->Winner() == G::Side::None && n < 60 * 60 * 20) {
            screen->stepper.Step(1);
            ++n;
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        allocations += bench::AllocCounter::Allocations() - before;
        frames += n;
        const bool ended = director->Winner() != G::Side::None;
        screen.reset();
        state.ResumeTiming();
        if (!ended) {
            state.SkipWithError("the scene's battle did not end");
            return;
        }
    }
    state.counters["ms_per_frame"] = seconds * 1000.0 / static_cast<double>(frames);
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

// One drawn frame per iteration, the screen's picture made each time.
void DrawnFrames(benchmark::State& state, bool withBattle) {
    BattleScreen screen(true, 768, 1024);
    if (withBattle) {
        Battle* battle = screen.Open(LoadLevel);
        if (!battle || !battle->PVEToolBar || !battle->PVEToolBar->AutoBattleToggle) {
            state.SkipWithError("no battle scene");
            return;
        }
        battle->PVEToolBar->AutoBattleToggle->isOn(true);
        // Into the fight: enemies placed, effects under way.
        screen.stepper.Step(240);
    }
    const size_t before = bench::AllocCounter::Allocations();
    for (auto _ : state) screen.stepper.Step(1);
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocCounter::Allocations() - before) / static_cast<double>(state.iterations());
}

void Drawn(benchmark::State& state) { DrawnFrames(state, true); }
void EmptyDrawn(benchmark::State& state) { DrawnFrames(state, false); }

// The gem phase waiting on the player after the hint arrow showed.
void Idle(benchmark::State& state) {
    BattleScreen screen(false, 640, 1136);
    Battle* battle = screen.Open(nullptr);
    BattlePuzzle* board = battle ? battle->Puzzle.Get() : nullptr;
    if (!board) {
        state.SkipWithError("no battle scene");
        return;
    }
    const auto director = battle->GetDirector();
    // One swap starts the gem phase's clock.
    bool swapped = false;
    for (int i = 0; i < 900 && !director->IsPlayingPuzzle(); ++i) {
        screen.stepper.Step(1);
        const auto& tip = director->Puzzle() ? director->Puzzle()->Tip() : nullptr;
        if (!board->get_IsEnabled() || !tip) continue;
        BattleGem* from = board->GetGemAtPosition(tip->Position2().Column, tip->Position2().Row);
        BattleGem* to = board->GetGemAtPosition(tip->Position1().Column, tip->Position1().Row);
        if (!from || !to) continue;
        const Platform::Vec2 a = Platform::ScreenTest::ScreenCenter(from->GetNode());
        const Platform::Vec2 b = Platform::ScreenTest::ScreenCenter(to->GetNode());
        Platform::Input::QueuePointer(Platform::InputEvent::Kind::PointerDown, a);
        screen.stepper.Step(1);
        for (int step = 1; step <= 6; ++step) {
            Platform::Input::QueuePointer(Platform::InputEvent::Kind::PointerMove,
                                          a + (b - a) * (static_cast<float>(step) / 6));
            screen.stepper.Step(1);
        }
        Platform::Input::QueuePointer(Platform::InputEvent::Kind::PointerUp, b);
        screen.stepper.Step(1);
        swapped = true;
    }
    for (int i = 0; i < 300 && !board->ShownTip(); ++i) screen.stepper.Step(1);
    if (!director->IsPlayingPuzzle() || !board->ShownTip()) {
        state.SkipWithError((std::string("the gem phase did not wait with its hint: swapped ") +
                             std::to_string(swapped) + " playing " + std::to_string(director->IsPlayingPuzzle()) +
                             " tip " + std::to_string(board->ShownTip() != nullptr))
                                .c_str());
        return;
    }
    const size_t before = bench::AllocCounter::Allocations();
    for (auto _ : state) screen.stepper.Step(1);
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocCounter::Allocations() - before) / static_cast<double>(state.iterations());
    if (!director->IsPlayingPuzzle()) state.SkipWithError("the gem phase ended while measured");
}

}  // namespace

BENCHMARK(CorePveAuto)->Name("Battles/pve_auto/seed1")->Unit(benchmark::kMillisecond);
BENCHMARK(ScenePveAuto)->Name("BattleScene/pve_auto")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Drawn)->Name("BattleScene/drawn")->Unit(benchmark::kMillisecond);
BENCHMARK(EmptyDrawn)->Name("BattleScene/empty_drawn")->Unit(benchmark::kMillisecond);
// Fewer frames than the phase's ten seconds, so the whole run is the waiting phase.
BENCHMARK(Idle)->Name("BattleScene/idle")->Unit(benchmark::kMicrosecond)->Iterations(240);
