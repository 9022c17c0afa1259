// Whole battles on the virtual clock with fixed seeds, against a scene stand-in that completes every
// animation on the next 16 ms frame: battles per second, and virtual seconds simulated per wall
// second ("virtual_s"; 100 or more keeps the battle logic of a frame under 1 % of the frame).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "battle/DestroyRecord.h"
#include "battle/DestroyRecordBuilder.h"
#include "battle/RandomHelper.h"
#include "battle/SeededRandomSource.h"
#include "battle/director/PVEDirector.h"
#include "battle/director/PVPDirector.h"
#include "battle/director/TestScene.h"
#include "battle/spells/SpellInfo.h"
#include "battle/units/MonsterInfo.h"
#include "battle/units/Stage.h"
#include "battle/units/Team.h"

namespace {

using namespace Zentro::Glimmark;

// Ceiling handed to RunUntil: at 16 ms a tick it is 1,600 virtual seconds, far more than the 90 s
// clock of the Pvp battle.
constexpr int32_t MaxTicks = 100000;

// Heroes carry a gem spell and an active spell that needs 8 energy and targets all; enemies carry
// just the physical attack.
Model::Ptr<MonsterInfo> Unit(Element element, float hp, float attack, bool hero) {
    auto m = std::make_shared<MonsterInfo>();
    m->Name(hero ? "hero" : "enemy");
    m->Element(element);
    m->HP(hp);
    m->PhysicsAttack(attack);
    if (hero) {
        auto gem = std::make_shared<SpellInfo>();
        gem->Name("Gem");
        gem->TriggerType(TriggerType::Default);
        gem->AdditionalValues().Set("Damage", StepValue(10, 0));
        m->Spells().push_back(gem);
        auto unique = std::make_shared<SpellInfo>();
        unique->Name("Unique");
        unique->TriggerType(TriggerType::Active);
        unique->AttackRange(AttackRange::All);
        unique->EnergyNeeded(8);
        unique->AdditionalValues().Set("Y", StepValue(150, 0));
        m->Spells().push_back(unique);
    } else {
        m->Spells().push_back(SpellInfo::CreateEnemyAttack(DamageType::Physics));
    }
    return m;
}

// Five heroes of the five colours against three stages of five enemies.
void FillPve(Director& d) {
    // Numbers 1 to 5 are cast straight to Element, so each team has one unit of each colour. The
    // five heroes hold 10,000 HP together, the fifteen enemies 60,000.
    for (int32_t e = 1; e <= 5; ++e) d.PlayerTeam()->AddMember(Unit(static_cast<Element>(e), 2000, 60, true));
    for (int32_t s = 0; s < 3; ++s) {
        auto stage = std::make_shared<Stage>();
        for (int32_t e = 1; e <= 5; ++e) stage->EnemyTeam()->AddMember(Unit(static_cast<Element>(e), 4000, 25, false));
        d.Stages().push_back(stage);
    }
}

// Runs one battle to its end; answers the virtual milliseconds it took.
int64_t Play(Director& d, Testing::TestScene& scene) {
    d.Action();
    scene.RunUntil(
        d, [&d] { return d.IsEnded(); }, MaxTicks);
    // Read before Drain, so time that may pass while the scene finishes its leftovers is not
    // counted as battle; Dispose comes last because Drain still takes the director.
    const int64_t ms = scene.now;
    scene.Drain(d);
    d.Dispose();
    return ms;
}

void Report(benchmark::State& state, int64_t virtualMs) {
    // kIsRate divides by the measured time: 10 battles of 90,000 ms measured over 5 s report 2
    // battles and 180 virtual_s.
    state.counters["battles"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["virtual_s"] =
        benchmark::Counter(static_cast<double>(virtualMs) / 1000.0, benchmark::Counter::kIsRate);
}

void PveBattle(benchmark::State& state, bool autoBattle) {
    int64_t virtualMs = 0;
    uint64_t seed = 1;
    for (auto _ : state) {
        // Seeds count 1, 2, 3 with the iterations, so the seed differs between battles while the
        // nth battle gets the same one in each run.
        SeededRandomSource source(seed++);
        // The scope is given only a pointer, so the source must outlive it; declared first, it is
        // destroyed last.
        RandomHelper::Scope scope(&source);
        // The timer is not paused here, so building the scene, the director and the teams is part
        // of the measured time.
        auto scene = std::make_shared<Testing::TestScene>();
        auto d = Director::CreatePVEDirector(scene, nullptr);
        FillPve(*d);
        // The two PVE benchmarks differ only here: the director's auto battle, or the scene's bot.
        if (autoBattle)
            d->StartAutoBattle();
        else
            scene->bot = true;
        virtualMs += Play(*d, *scene);
    }
    Report(state, virtualMs);
}

void PveAuto(benchmark::State& state) { PveBattle(state, true); }
void PveBot(benchmark::State& state) { PveBattle(state, false); }

// A battle that lasts the whole 90 s clock: neither side can fall.
void Pvp(benchmark::State& state) {
    int64_t virtualMs = 0;
    uint64_t seed = 1;
    for (auto _ : state) {
        SeededRandomSource source(seed++);
        RandomHelper::Scope scope(&source);
        // Made inside the scope, so any numbers it draws through RandomHelper come from this seed.
        auto record = DestroyRecord::Parse(DestroyRecordBuilder::Create(*DestroyRecordBuilderConfig::Default()));
        auto scene = std::make_shared<Testing::TestScene>();
        auto d = Director::CreatePVPDirector(scene, record);
        auto stage = std::make_shared<Stage>();
        stage->EnemyTeam()->Union(true);
        for (int32_t e = 1; e <= 5; ++e) {
            d->PlayerTeam()->AddMember(Unit(static_cast<Element>(e), 1e9f, 60, true));
            stage->EnemyTeam()->AddMember(Unit(static_cast<Element>(e), 1e9f, 60, true));
        }
        d->Stages().push_back(stage);
        scene->bot = true;
        virtualMs += Play(*d, *scene);
    }
    Report(state, virtualMs);
}

}  // namespace

// The report and --benchmark_filter use these names, not those of the functions.
BENCHMARK(PveAuto)->Name("Battles/pve_auto")->Unit(benchmark::kMillisecond);
BENCHMARK(PveBot)->Name("Battles/pve_bot")->Unit(benchmark::kMillisecond);
BENCHMARK(Pvp)->Name("Battles/pvp")->Unit(benchmark::kMillisecond);
