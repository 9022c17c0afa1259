// Whole battles through the headless runner, on its virtual clock with fixed seeds and the trace
// off: battles per second, and virtual seconds simulated per wall second ("virtual_s"; 100 or more
// keeps the battle logic of a 16 ms frame under 1 % of the frame).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "apps/battle-headless/BattleRunner.h"
#include "apps/battle-headless/BattleTeams.h"
#include "battle/director/Director.h"
#include "battle/spells/SpellInfo.h"
#include "battle/units/MonsterInfo.h"
#include "battle/units/Stage.h"
#include "battle/units/Team.h"

namespace {

using namespace Zentro::Glimmark;

// Enemies too hard to beat in time: the arena battle runs its whole clock.
std::string LoadLongArena(Director& d) {
    if (std::string error = Apps::BattleTeams::LoadSynthetic(d, 5, 1, 5); !error.empty()) return error;
    auto stage = std::make_shared<Stage>();
    stage->EnemyTeam()->Union(true);
    for (int32_t i = 0; i < 5; ++i) {
        auto m = std::make_shared<MonsterInfo>();
        m->Name("Wall" + std::to_string(i + 1));
        m->Element(static_cast<Element>(i % 5 + 1));
        m->HP(1e7f);
        m->PhysicsAttack(10);
        auto gem = std::make_shared<SpellInfo>();
        gem->Name("Gem");
        gem->TriggerType(TriggerType::Default);
        gem->AdditionalValues().Set("Damage", StepValue(1, 0));
        m->Spells().push_back(gem);
        stage->EnemyTeam()->AddMember(m);
    }
    d.Stages().clear();
    d.Stages().push_back(stage);
    return {};
}

void Run(benchmark::State& state, Apps::BattleMode mode, std::string (*load)(Director&)) {
    int64_t virtualMs = 0;
    int64_t battles = 0;
    uint64_t seed = 1;
    for (auto _ : state) {
        Apps::BattleSpec spec;
        spec.mode = mode;
        // A few seeds in turn: one seed's battle would only measure that one board.
        spec.seed = seed;
        seed = seed % 8 + 1;
        spec.tracing = false;
        spec.load = load;
        const Apps::BattleOutcome out = Apps::BattleRunner::Run(spec);
        if (!out.Ok()) {
            state.SkipWithError(out.stuck ? "a battle was stuck" : out.error.c_str());
            break;
        }
        virtualMs += out.elapsed;
        ++battles;
    }
    state.counters["battles"] = benchmark::Counter(static_cast<double>(battles), benchmark::Counter::kIsRate);
    state.counters["virtual_s"] =
        benchmark::Counter(static_cast<double>(virtualMs) / 1000.0, benchmark::Counter::kIsRate);
}

// Three stages, five heroes against five enemies each.
std::string LoadLevel(Director& d) { return Apps::BattleTeams::LoadSynthetic(d, 5, 3, 5); }

void PveAuto(benchmark::State& state) { Run(state, Apps::BattleMode::PveAuto, LoadLevel); }
void PveBot(benchmark::State& state) { Run(state, Apps::BattleMode::PveBot, LoadLevel); }
void Pvp(benchmark::State& state) { Run(state, Apps::BattleMode::Pvp, LoadLongArena); }

}  // namespace

BENCHMARK(PveAuto)->Name("Battles/pve_auto")->Unit(benchmark::kMillisecond);
BENCHMARK(PveBot)->Name("Battles/pve_bot")->Unit(benchmark::kMillisecond);
BENCHMARK(Pvp)->Name("Battles/pvp")->Unit(benchmark::kMillisecond);
