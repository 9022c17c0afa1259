#pragma once
// Test support: a battle scene and card view that record what they are asked and hand out
// controllers the test completes, a queue of prepared actions, and a minimal director made current
// through the test-only hook.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/AttackAnimationController.h"
#include "battle/IBattleHandler.h"
#include "battle/ICardRenderer.h"
#include "battle/TestPuzzleRenderer.h"
#include "battle/actions/ActionQueue.h"
#include "battle/actions/AttackAction.h"
#include "battle/actions/MemberAction.h"
#include "battle/director/Director.h"
#include "battle/director/DirectorTesting.h"
#include "battle/spells/Target.h"
#include "battle/spells/Targets.h"
#include "battle/units/Member.h"

namespace Zentro::Glimmark::Testing {

// Every animation is pending until CompleteAll; with `instant` the view hands out controllers that
// are already completed (attacks then make no hits).
class TestCardRenderer : public ICardRenderer {
public:
    bool instant = false;
    std::vector<std::string> calls;

    void PlayActionAnimation(const Model::Ptr<Member>&) override { calls.push_back("action"); }
    Model::Ptr<AnimationController> PlaySpellingAnimation(const Model::Ptr<SpellAction>&) override {
        return Make("spelling");
    }
    Model::Ptr<AnimationController> StopSpellingAnimation(const Model::Ptr<SpellAction>&) override {
        return Make("stop");
    }
    Model::Ptr<AttackAnimationController> PlayAttackAnimation(const Model::Ptr<AttackAction>& attack) override {
        calls.push_back("attack");
        auto c = std::make_shared<AttackAnimationController>(attack);
        if (instant)
            c->RaiseCompleted();
        else
            attacks_.push_back(c);
        return c;
    }
    Model::Ptr<AnimationController> PlayHitAnimation(const Model::Ptr<AttackDamage>&) override {
        calls.push_back("hit");
        return hitAnimations ? Make(std::string()) : nullptr;
    }
    Model::Ptr<AnimationController> PlayAttachBuffAnimation(const Model::Ptr<AttachBuffAction>&) override {
        return Make("attach");
    }
    Model::Ptr<AnimationController> PlayDetachBuffAnimation(const Model::Ptr<DetachBuffAction>&) override {
        return Make("detach");
    }
    Model::Ptr<AnimationController> PlayTriggerBuffAnimation(const Model::Ptr<TriggerBuffAction>&) override {
        return Make("trigger");
    }
    Model::Ptr<AnimationController> PlayDeadAnimation(const Model::Ptr<Member>& member) override {
        dead.push_back(member.get());
        return nullptr;
    }
    void UpdateWaitRound(const Model::Ptr<Member>&) override { calls.push_back("wait"); }

    // Hit animations are handed out (and wait) only when set.
    bool hitAnimations = false;
    std::vector<Member*> dead;

    bool HasPending() const { return !pending_.empty() || !attacks_.empty(); }
    // Each pending attack reports TotalHit hits on each of its targets and keeps running.
    void HitAttacks() {
        for (auto& c : std::vector(attacks_)) Hit(*c);
    }
    // Each attack reports its hits, then completes.
    void CompleteAttacks() {
        auto attacks = std::move(attacks_);
        attacks_.clear();
        for (auto& c : attacks) {
            Hit(*c);
            c->RaiseCompleted();
        }
    }
    void CompleteOthers() {
        auto others = std::move(pending_);
        pending_.clear();
        for (auto& c : others) c->RaiseCompleted();
    }
    void CompleteAll() {
        for (int32_t i = 0; i < 100 && HasPending(); ++i) {
            CompleteAttacks();
            CompleteOthers();
        }
    }
    // Forgets every running animation without completing it, as a scene that is dropped does.
    void DropAll() {
        attacks_.clear();
        pending_.clear();
    }

private:
    static void Hit(AttackAnimationController& c) {
        auto attack = c.Attack();
        int32_t hits = attack->TotalHit();
        auto targets = attack->Targets();
        for (int32_t h = 0; h < hits && targets; ++h)
            for (const auto& t : targets->TargetList()) c.RaiseHit(t->Member()->SharedFromThis(), h);
    }
    Model::Ptr<AnimationController> Make(std::string call) {
        if (!call.empty()) calls.push_back(std::move(call));
        auto c = std::make_shared<AnimationController>();
        if (instant)
            c->RaiseCompleted();
        else
            pending_.push_back(c);
        return c;
    }

    std::vector<Model::Ptr<AttackAnimationController>> attacks_;
    std::vector<Model::Ptr<AnimationController>> pending_;
};

// Records each notice by name; the stage animations complete at once unless `holdStageAnimations`.
class TestBattleHandler : public IBattleHandler {
public:
    Model::Ptr<TestPuzzleRenderer> puzzle = std::make_shared<TestPuzzleRenderer>();
    Model::Ptr<TestCardRenderer> cards = std::make_shared<TestCardRenderer>();
    std::vector<std::string> notices;
    std::vector<float> superProgress;
    bool holdStageAnimations = false;
    std::vector<Model::Ptr<AnimationController>> stageAnimations;

    Model::Ptr<IPuzzleRenderer> PuzzleRenderer() const override { return puzzle; }
    Model::Ptr<ICardRenderer> CardRenderer() const override { return cards; }
    void OnBeginBattle() override { notices.push_back("BeginBattle"); }
    void OnBeginStage() override { notices.push_back("BeginStage"); }
    void OnBeginRound() override { notices.push_back("BeginRound"); }
    void OnBeginPuzzle() override { notices.push_back("BeginPuzzle"); }
    void OnEndPuzzle() override { notices.push_back("EndPuzzle"); }
    void OnBeginTeamAction() override { notices.push_back("BeginTeamAction"); }
    void OnEndTeamAction() override { notices.push_back("EndTeamAction"); }
    void OnEndRound() override { notices.push_back("EndRound"); }
    void OnEndStage() override { notices.push_back("EndStage"); }
    void OnEndBattle() override { notices.push_back("EndBattle"); }
    void OnSuperProgressChanged(float progress) override { superProgress.push_back(progress); }
    void Freeze() override { notices.push_back("Freeze"); }
    void Unfreeze() override { notices.push_back("Unfreeze"); }
    Model::Ptr<AnimationController> DoBeginStageAnimation() override { return Stage(); }
    Model::Ptr<AnimationController> DoStepNextStageAnimation() override { return Stage(); }
    void DoShowEnemyDestroyRecord(const Model::Ptr<DestroyRecordItem>&) override {}
    Model::Ptr<AnimationController> DoUpdateFinalAttack() override { return nullptr; }
    void DoEnablePuzzle() override {}
    void DoDisablePuzzle() override {}
    Model::Ptr<AnimationController> DoUpdateAttack(const Model::Ptr<Member>&) override { return nullptr; }

    int32_t Count(const std::string& notice) const {
        int32_t n = 0;
        for (const auto& s : notices) n += s == notice;
        return n;
    }

private:
    Model::Ptr<AnimationController> Stage() {
        auto c = std::make_shared<AnimationController>();
        if (holdStageAnimations)
            stageAnimations.push_back(c);
        else
            c->RaiseCompleted();
        return c;
    }
};

// Hands out prepared actions, then those a generator makes while it has any.
class TestActionQueue : public ActionQueue {
public:
    std::deque<Model::Ptr<MemberAction>> actions;
    // Called when the prepared ones ran out; null ends the phase.
    std::function<Model::Ptr<MemberAction>()> generator;
    int32_t remaining = 0;

    void AddMember(const Model::Ptr<Member>& member) override { members.push_back(member); }
    Model::Ptr<MemberAction> Next() override {
        if (!actions.empty()) {
            auto a = actions.front();
            actions.pop_front();
            return a;
        }
        if (generator && remaining > 0) {
            --remaining;
            return generator();
        }
        return nullptr;
    }
    bool HasNext() const override { return !actions.empty() || (generator && remaining > 0); }

    std::vector<Model::Ptr<Member>> members;
};

// The least a battle kind does: the gem phase starts at once with `puzzleTime`, its end starts the
// action phase, and the queue is the one the test prepares (a fresh one each phase when `makeQueue`
// is set). The kind's hooks are counted.
class TestDirector : public Director {
public:
    using Director::BeginPuzzle;
    using Director::BeginTeamAction;
    using Director::CheckDeadMember;
    using Director::CurrentExecutor;
    using Director::EndPuzzle;
    using Director::EndRound;

    explicit TestDirector(Model::Ptr<IBattleHandler> handler) : Director(std::move(handler)) {}

    // Makes a new test director current.
    static Model::Ptr<TestDirector> Make(Model::Ptr<IBattleHandler> handler) {
        auto d = std::make_shared<TestDirector>(std::move(handler));
        DirectorTesting::MakeCurrent(d);
        return d;
    }

    int32_t puzzleTime = 1000;
    bool startPuzzle = true;
    Model::Ptr<TestActionQueue> queue = std::make_shared<TestActionQueue>();
    std::function<Model::Ptr<TestActionQueue>()> makeQueue;
    std::vector<std::string> hooks;

protected:
    void OnBeginRound() override {
        hooks.push_back("OnBeginRound");
        if (!startPuzzle) return;
        RoundRemainTime(puzzleTime);
        BeginPuzzle();
    }
    void OnEndPuzzle() override {
        hooks.push_back("OnEndPuzzle");
        BeginTeamAction();
    }
    void OnEndRound() override { hooks.push_back("OnEndRound"); }
    void OnEndBattle() override { hooks.push_back("OnEndBattle"); }
    void OnEnterAutoBattle() override { hooks.push_back("OnEnterAutoBattle"); }
    void OnExitAutoBattle() override { hooks.push_back("OnExitAutoBattle"); }
    Model::Ptr<ActionQueue> BuildActionQueue() override {
        if (makeQueue) queue = makeQueue();
        return queue;
    }
};

}  // namespace Zentro::Glimmark::Testing
