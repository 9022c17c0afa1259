#pragma once
// Test support for whole battles: a scene stand-in that never completes a controller inside the
// call that made it. Each tick completes what earlier ticks were asked for (card animations with
// their hits, board animations, stage, final-attack and attack-value animations), then runs
// Update(16) on the virtual clock. It records a trace of notices with their virtual times, and a
// bot swaps the board's tip whenever both gems rest.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/DestroyRecordItem.h"
#include "battle/Puzzle.h"
#include "battle/PuzzleTip.h"
#include "battle/actions/AttackAction.h"
#include "battle/director/Director.h"
#include "battle/director/TestBattle.h"
#include "battle/spells/SpellInfo.h"
#include "battle/units/Member.h"
#include "battle/units/MonsterInfo.h"

namespace Zentro::Glimmark::Testing {

// Also records who attacked with which spell.
class TracingCardRenderer : public TestCardRenderer {
public:
    std::vector<std::pair<Member*, std::string>> attackers;

    Model::Ptr<AttackAnimationController> PlayAttackAnimation(const Model::Ptr<AttackAction>& attack) override {
        attackers.emplace_back(attack->Actor(), attack->SpellInfo() ? attack->SpellInfo()->Name() : std::string());
        return TestCardRenderer::PlayAttackAnimation(attack);
    }
};

class TestScene : public TestBattleHandler {
public:
    struct Entry {
        int64_t time;
        std::string notice;
    };

    TestScene() { cards = tracingCards; }

    Model::Ptr<TracingCardRenderer> tracingCards = std::make_shared<TracingCardRenderer>();
    // Virtual milliseconds since the first tick.
    int64_t now = 0;
    std::vector<Entry> trace;
    std::vector<std::pair<int64_t, Model::Ptr<DestroyRecordItem>>> shownEnemyItems;
    // Swaps the tip whenever the board rests in a round's opening or gem phase.
    bool bot = false;

    void OnBeginBattle() override { Note("BeginBattle"); }
    void OnBeginStage() override { Note("BeginStage"); }
    void OnBeginRound() override { Note("BeginRound"); }
    void OnBeginPuzzle() override { Note("BeginPuzzle"); }
    void OnEndPuzzle() override { Note("EndPuzzle"); }
    void OnBeginTeamAction() override { Note("BeginTeamAction"); }
    void OnEndTeamAction() override { Note("EndTeamAction"); }
    void OnEndRound() override { Note("EndRound"); }
    void OnEndStage() override { Note("EndStage"); }
    void OnEndBattle() override { Note("EndBattle"); }
    void DoEnablePuzzle() override { Note("EnablePuzzle"); }
    void DoDisablePuzzle() override { Note("DisablePuzzle"); }
    Model::Ptr<AnimationController> DoBeginStageAnimation() override { return Later("StageAnimation"); }
    Model::Ptr<AnimationController> DoStepNextStageAnimation() override { return Later("NextStageAnimation"); }
    Model::Ptr<AnimationController> DoUpdateFinalAttack() override { return Later("FinalAttack"); }
    Model::Ptr<AnimationController> DoUpdateAttack(const Model::Ptr<Member>&) override { return Later("UpdateAttack"); }
    void DoShowEnemyDestroyRecord(const Model::Ptr<DestroyRecordItem>& item) override {
        shownEnemyItems.emplace_back(now, item);
    }

    // One frame: the animations asked for before it complete in order, then Update(16).
    void Tick(Director& director) {
        cards->CompleteAttacks();
        cards->CompleteOthers();
        puzzle->CompleteAll();
        auto due = std::move(later_);
        later_.clear();
        for (auto& c : due) c->RaiseCompleted();
        if (bot) Swap(director);
        now += 16;
        director.Update(16);
    }
    // Ticks until the condition holds, at most maxTicks; answers whether it held.
    bool RunUntil(Director& director, const std::function<bool()>& done, int32_t maxTicks) {
        for (int32_t i = 0; i < maxTicks && !done(); ++i) Tick(director);
        return done();
    }

    // Plays out every animation still running (at the end of a test, as a scene does before it
    // closes), at most maxTicks frames.
    void Drain(Director& director, int32_t maxTicks = 1000) {
        bot = false;
        for (int32_t i = 0; i < maxTicks && (cards->HasPending() || puzzle->HasPending() || !later_.empty()); ++i)
            Tick(director);
    }

    int32_t Count(const std::string& notice) const {
        int32_t n = 0;
        for (const auto& e : trace) n += e.notice == notice;
        return n;
    }
    // The time of the n-th such notice (from 0); -1 when there is none.
    int64_t TimeOf(const std::string& notice, int32_t n = 0) const {
        for (const auto& e : trace)
            if (e.notice == notice && n-- == 0) return e.time;
        return -1;
    }

    // The place of the n-th such notice in the trace; -1 when there is none.
    int64_t IndexOf(const std::string& notice, int32_t n = 0) const {
        for (size_t i = 0; i < trace.size(); ++i)
            if (trace[i].notice == notice && n-- == 0) return static_cast<int64_t>(i);
        return -1;
    }

private:
    void Note(std::string notice) { trace.push_back(Entry{now, std::move(notice)}); }
    Model::Ptr<AnimationController> Later(std::string notice) {
        Note(std::move(notice));
        auto c = std::make_shared<AnimationController>();
        later_.push_back(c);
        return c;
    }
    void Swap(Director& director) {
        auto board = director.Puzzle();
        if (!board || director.IsEnded() || !(director.IsIdle() || director.IsPlayingPuzzle())) return;
        if (!board->CheckAllStatic(true) || board->IsDeadPuzzle()) return;
        const auto& tip = board->Tip();
        if (!tip) return;
        board->Exchange(board->GetCell(tip->Position1()), board->GetCell(tip->Position2()));
    }

    std::vector<Model::Ptr<AnimationController>> later_;
};

// A unique spell that deals Y to all for the energy needed.
inline Model::Ptr<SpellInfo> Unique(const char* name, int32_t energyNeeded, float y) {
    auto s = std::make_shared<SpellInfo>();
    s->Name(name);
    s->TriggerType(TriggerType::Active);
    s->AttackRange(AttackRange::All);
    s->EnergyNeeded(energyNeeded);
    s->AdditionalValues().Set("Y", StepValue(y, 0));
    return s;
}

// A hero whose gem attack is its attack plus "Damage" per gem of its element.
inline Model::Ptr<MonsterInfo> Hero(const char* name, Element element, float hp, float attack,
                                    Model::Ptr<SpellInfo> unique = nullptr) {
    auto m = std::make_shared<MonsterInfo>();
    m->Name(name);
    m->Element(element);
    m->HP(hp);
    m->PhysicsAttack(attack);
    auto gem = std::make_shared<SpellInfo>();
    gem->Name("Gem");
    gem->TriggerType(TriggerType::Default);
    gem->AdditionalValues().Set("Damage", StepValue(10, 0));
    m->Spells().push_back(gem);
    if (unique) m->Spells().push_back(std::move(unique));
    return m;
}

}  // namespace Zentro::Glimmark::Testing
