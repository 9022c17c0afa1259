// The battle effects' frame costs on a field of five heroes and five enemies, headless and
// undrawn, beside the same field with nothing playing (Field/idle):
// - Effects/each/<class>: the worst frame of one play of each registered effect class, from the
//   frame that calls Play until a second after its completion (after one play to warm the pool);
// - Effects/first and Effects/replay: the CPU time of the frame calling Play plus the frames that
//   take templates, over the first and the second play of every class on a new field; replay
//   counts the scene objects made (nodes_created, and per class where it is not 0);
// - DamageText/100: 100 numbers shown in one frame.
// Each class is made through the factory's own choice, by a spell or buff named after it. Times
// are the thread's CPU time: the machines are shared, and a frame's wall time there shows the
// scheduler's slices more than the frame.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "battle/actions/AttachBuffAction.h"
#include "battle/actions/AttackAction.h"
#include "battle/buffs/BuffInfo.h"
#include "battle/spells/SpellInfo.h"
#include "battle/spells/Targets.h"
#include "battle/units/AttackDamage.h"
#include "bench/AllocCounter.h"
#include "bench/battleview/EffectField.h"
#include "client/battle/effects/AttackEffect.h"
#include "client/battle/effects/BeatenEffect.h"
#include "client/battle/effects/BuffEffect.h"
#include "client/battle/effects/DefaultAttackEffect.h"
#include "client/battle/effects/EffectFactory.h"
#include "platform/engine/Object.h"

namespace {

namespace G = Zentro::Glimmark;
using G::Effects::EffectFactory;
template <class T>
using Ptr = G::Model::Ptr<T>;

// Virtual time an effect may take before the run counts it as stuck.
constexpr int MostFrames = 60 * 20;
// Frames after the completion that still belong to the effect (fades, hand-backs).
constexpr int AfterFrames = 60;

double Cpu() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}
// Objects made so far: each new object takes the next id.
int32_t NextObjectId() { return Platform::Object().InstanceId(); }

struct Case {
    std::string name;  // short: "ChainFrostEffect"
    EffectFactory::Kind kind;
};

std::vector<Case> Cases() {
    std::vector<Case> out;
    const EffectFactory& factory = EffectFactory::Instance();
    const size_t prefix = std::strlen(EffectFactory::Namespace);
    for (const auto kind : {EffectFactory::Kind::Attack, EffectFactory::Kind::Beaten, EffectFactory::Kind::Buff})
        for (const std::string& full : factory.Names(kind)) out.push_back({full.substr(prefix), kind});
    return out;
}

std::string WithoutSuffix(const std::string& name, const char* suffix) {
    const size_t n = std::strlen(suffix);
    return name.size() >= n && name.compare(name.size() - n, n, suffix) == 0 ? name.substr(0, name.size() - n) : name;
}

Ptr<G::SpellInfo> Spell(const std::string& name, G::TriggerType trigger) {
    auto info = std::make_shared<G::SpellInfo>();
    info->Name(name);
    info->TriggerType(trigger);
    info->SpellType(G::SpellType::Damage);
    info->DamageType(G::DamageType::Magic);
    return info;
}

Ptr<G::AttackAction> Attack(G::Member* actor, Ptr<G::SpellInfo> spell, const std::vector<G::Member*>& targets) {
    auto attack = std::make_shared<G::AttackAction>();
    attack->Actor(actor);
    attack->SpellInfo(std::move(spell));
    auto list = std::make_shared<G::Targets>();
    for (G::Member* m : targets) list->AddTarget(m);
    attack->Targets(list);
    attack->TotalHit(3);
    return attack;
}

// The class's effect made by the factory and played; the controller it completes.
Ptr<G::AnimationController> Start(bench::EffectField& f, const Case& c) {
    EffectFactory& factory = EffectFactory::Instance();
    if (c.kind == EffectFactory::Kind::Attack) {
        const bool enemy = c.name == "EnemyEffect";
        const G::TriggerType trigger = c.name == "DefaultAttackEffect" ? G::TriggerType::Default
                                       : enemy                          ? G::TriggerType::Enemy
                                                                        : G::TriggerType::Active;
        auto attack = Attack(enemy ? f.foes[0] : f.heroes[0], Spell(WithoutSuffix(c.name, "Effect"), trigger),
                             enemy ? f.heroes : f.foes);
        auto controller = std::make_shared<G::AttackAnimationController>(attack);
        auto effect = factory.CreateAttackEffect(controller);
        effect->Play();
        // The scene clears the default attack's markers at the end of each round.
        if (auto aimed = std::dynamic_pointer_cast<G::Effects::DefaultAttackEffect>(effect))
            controller->Completed().Subscribe([aimed](const G::AnimationController&) { aimed->Destroy(); });
        return controller;
    }
    auto controller = std::make_shared<G::AnimationController>();
    if (c.kind == EffectFactory::Kind::Beaten) {
        auto attack = Attack(f.heroes[0], Spell(WithoutSuffix(c.name, "BeatenEffect"), G::TriggerType::Active),
                             {f.foes[0]});
        auto damage = std::make_shared<G::AttackDamage>();
        damage->Attack(attack);
        damage->Target(f.foes[0]);
        damage->RealDamage().BaseValue(1234);
        factory.CreateBeatenEffect(damage, controller)->Play();
    } else {
        auto action = std::make_shared<G::AttachBuffAction>();
        auto buff = std::make_shared<G::BuffInfo>(1);
        buff->Name(WithoutSuffix(c.name, "BuffEffect"));
        action->Buff(buff);
        action->Target(f.heroes[0]);
        factory.CreateBuffEffect(action, controller)->Play();
    }
    return controller;
}

struct Cost {
    double worstFrame = 0;  // CPU seconds, the Play call counted in its frame
    double takeCpu = 0;     // CPU seconds of the frame calling Play and the frames taking templates
    int32_t objects = 0;    // scene objects made
    size_t allocations = 0;
    int frames = 0;
    bool completed = false;
};

Cost PlayOnce(bench::EffectField& f, const Case& c) {
    Cost cost;
    const int32_t firstId = NextObjectId();
    const size_t allocsBefore = bench::AllocCounter::Allocations();
    const double start = Cpu();
    const Ptr<G::AnimationController> controller = Start(f, c);
    const double play = Cpu() - start;
    int after = 0;
    while (cost.frames < MostFrames && after < AfterFrames) {
        const uint64_t taken = EffectFactory::AnimationsTaken();
        const double p = Cpu();
        f.Step(1);
        double frame = Cpu() - p;
        if (cost.frames == 0) {
            frame += play;
            cost.takeCpu += frame;
        } else if (EffectFactory::AnimationsTaken() != taken) {
            cost.takeCpu += frame;
        }
        cost.worstFrame = std::max(cost.worstFrame, frame);
        ++cost.frames;
        if (controller->IsCompleted()) ++after;
    }
    cost.completed = controller->IsCompleted();
    cost.objects = NextObjectId() - firstId - 1;
    cost.allocations = bench::AllocCounter::Allocations() - allocsBefore;
    return cost;
}

void FieldIdle(benchmark::State& state) {
    bench::EffectField f;
    if (!f.Ok()) {
        state.SkipWithError("no field");
        return;
    }
    f.Step(60);
    const size_t before = bench::AllocCounter::Allocations();
    for (auto _ : state) {
        const double p = Cpu();
        f.Step(1);
        state.SetIterationTime(Cpu() - p);
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocCounter::Allocations() - before) / static_cast<double>(state.iterations());
}

void EachEffect(benchmark::State& state, const Case& c) {
    bench::EffectField f;
    if (!f.Ok()) {
        state.SkipWithError("no field");
        return;
    }
    PlayOnce(f, c);
    int64_t frames = 0;
    size_t allocations = 0;
    for (auto _ : state) {
        const Cost cost = PlayOnce(f, c);
        if (!cost.completed) {
            state.SkipWithError("the effect did not complete");
            return;
        }
        state.SetIterationTime(cost.worstFrame);
        frames += cost.frames;
        allocations += cost.allocations;
    }
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

// Every class on a new field, once (first) or twice with the second play measured (replay).
void FirstOrReplay(benchmark::State& state, bool replay) {
    const std::vector<Case> cases = Cases();
    double objects = 0;
    std::vector<double> perClass(cases.size(), 0);
    for (auto _ : state) {
        bench::EffectField f;
        if (!f.Ok()) {
            state.SkipWithError("no field");
            return;
        }
        double seconds = 0;
        for (size_t i = 0; i < cases.size(); ++i) {
            if (replay) PlayOnce(f, cases[i]);
            const Cost cost = PlayOnce(f, cases[i]);
            seconds += cost.takeCpu;
            objects += cost.objects;
            perClass[i] += cost.objects;
        }
        state.SetIterationTime(seconds);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["classes"] = static_cast<double>(cases.size());
    state.counters["nodes_created"] = objects / n;
    if (replay)
        for (size_t i = 0; i < cases.size(); ++i)
            if (perClass[i] > 0) state.counters["nodes_created/" + cases[i].name] = perClass[i] / n;
}

void First(benchmark::State& state) { FirstOrReplay(state, false); }
void Replay(benchmark::State& state) { FirstOrReplay(state, true); }

void DamageText100(benchmark::State& state) {
    bench::EffectField f;
    if (!f.Ok()) {
        state.SkipWithError("no field");
        return;
    }
    std::vector<BattleUnit*> units;
    for (G::Member* m : f.foes) units.push_back(f.Scene().GetEnemy(m));
    size_t allocations = 0;
    const auto showAll = [&] {
        for (int i = 0; i < 100; ++i)
            units[static_cast<size_t>(i) % units.size()]->ShowDamage(std::to_string(1000 + i), G::SpellType::Damage,
                                                                      i % 4 == 0);
        f.Step(1);
    };
    // One round unmeasured, so the pool holds the hundred numbers.
    showAll();
    f.Step(60);
    for (auto _ : state) {
        const size_t before = bench::AllocCounter::Allocations();
        const double p = Cpu();
        showAll();
        state.SetIterationTime(Cpu() - p);
        allocations += bench::AllocCounter::Allocations() - before;
        // The numbers rise and go back to the pool before the next hundred.
        f.Step(60);
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

// One entry per registered class, whatever the families have registered.
const bool registered = [] {
    for (const Case& c : Cases())
        benchmark::RegisterBenchmark(("Effects/each/" + c.name).c_str(),
                                     [c](benchmark::State& state) { EachEffect(state, c); })
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(3);
    return true;
}();

}  // namespace

BENCHMARK(FieldIdle)->Name("Field/idle")->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(First)->Name("Effects/first")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Replay)->Name("Effects/replay")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(DamageText100)->Name("DamageText/100")->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(30);
