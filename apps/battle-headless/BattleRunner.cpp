/*
 * Plays one battle from a spec to an outcome. It creates the director for the mode, lets the
 * spec's loader fill in the teams, then ticks the headless view until the director has ended or
 * virtual time reaches the cap. The seeded source is installed for the whole run by a scope
 * object, so draws made through RandomHelper while loading and playing share one sequence. The
 * result is read from the director before it is disposed and from the view after that.
 */
#include "apps/battle-headless/BattleRunner.h"

#include <exception>
#include <memory>

#include "battle/DestroyRecord.h"
#include "battle/DestroyRecordBuilder.h"
#include "battle/DestroyRecordBuilderConfig.h"
#include "battle/RandomHelper.h"
#include "battle/SeededRandomSource.h"
#include "battle/director/Director.h"
#include "battle/units/HP.h"
#include "battle/units/Member.h"
#include "battle/units/Team.h"

namespace Zentro::Glimmark::Apps {

namespace {

// Without a shared pool the members are summed before dividing, so 50 of 100 and 100 of 300 give
// 150/400 = 0.375, not the mean of the two ratios.
float TeamHpRatio(const Team& team) {
    if (team.HP()) return team.HP()->Ratio();
    float max = 0.0f, value = 0.0f;
    for (const Model::Ptr<Member>& m : team.Members()) {
        max += m->HP().MaxHP();
        value += m->HP().HPValue();
    }
    HP total(max);
    total.HPValue(value);
    return total.Ratio();
}

}  // namespace

const char* BattleModeName(BattleMode mode) {
    switch (mode) {
        case BattleMode::PveAuto: return "pve-auto";
        case BattleMode::PveBot: return "pve-bot";
        case BattleMode::Pvp: return "pvp";
    }
    return "";
}

// Matching against BattleModeName keeps the two directions in step, but a new mode must also be
// added to this list.
std::optional<BattleMode> ParseBattleMode(const std::string& name) {
    for (BattleMode m : {BattleMode::PveAuto, BattleMode::PveBot, BattleMode::Pvp})
        if (name == BattleModeName(m)) return m;
    return std::nullopt;
}

std::string BattleRunner::MakeEnemyRecord(uint64_t seed) {
    // A source of its own: the record does not depend on what the battle draws, nor the reverse.
    SeededRandomSource random(seed);
    RandomHelper::Scope scope(&random);
    return DestroyRecordBuilder::Create(*DestroyRecordBuilderConfig::Default());
}

BattleOutcome BattleRunner::Run(const BattleSpec& spec) {
    BattleOutcome out;
    if (spec.mode == BattleMode::Pvp)
        out.enemyRecord = spec.enemyRecord ? *spec.enemyRecord : MakeEnemyRecord(spec.seed);

    SeededRandomSource random(spec.seed);
    RandomHelper::Scope scope(&random);
    auto view = std::make_shared<HeadlessBattleView>(spec.tracing, spec.durations);
    Model::Ptr<Director> director;
    try {
        if (spec.mode == BattleMode::Pvp) {
            // Parsed afresh for every battle: the replay tells the sides apart by their item objects.
            director = Director::CreatePVPDirector(view, DestroyRecord::Parse(out.enemyRecord));
            view->bot = HeadlessBattleView::Bot::Pvp;
        } else {
            director = Director::CreatePVEDirector(view, spec.puzzleConfig);
            if (spec.mode == BattleMode::PveBot) view->bot = HeadlessBattleView::Bot::Pve;
        }
        // The loader runs after the director exists and inside the try, so what it throws is
        // reported like an error text.
        out.error = spec.load ? spec.load(*director) : std::string("no teams to load");
        if (!out.error.empty()) {
            director->Dispose();
            return out;
        }
        // Auto battle is switched on before Action sets the battle going.
        if (spec.mode == BattleMode::PveAuto) director->StartAutoBattle();
        director->Action();
        // The cap is tested before a tick, so the last tick may carry the clock past it.
        while (!director->IsEnded() && view->Now() < spec.timeCap) {
            view->Tick(*director);
            ++out.ticks;
        }
        out.ended = director->IsEnded();
        out.stuck = !out.ended;
        out.elapsed = view->Now();
        // The animations still running end as a scene's would before it closes.
        view->Drain(*director);
    } catch (const std::exception& e) {
        out.error = e.what();
        // Drain runs after this flag was set, so an exception there has to take it back.
        out.ended = false;
    }
    // Still null when creating the director threw, for instance on a record that does not parse.
    if (director) {
        out.winner = director->Winner();
        out.isWin = out.ended && director->Winner() == Side::Ally;
        if (director->PlayerTeam()) out.hpRatio = TeamHpRatio(*director->PlayerTeam());
        if (director->PlayerDestroyRecord()) out.destroyRecord = director->PlayerDestroyRecord()->ToString();
        director->Dispose();
    }
    out.swaps = view->Swaps();
    out.shownEnemyItems = view->ShownEnemyItems();
    out.trace = view->Trace();
    return out;
}

}  // namespace Zentro::Glimmark::Apps
