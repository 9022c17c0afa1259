/*
 * Drives a battle through its stages, rounds, gem phases and team actions. Control moves on by
 * direct calls, by completion callbacks of animations and executors, and by Update, which counts
 * the gem phase down and resumes member actions that the frame budget put off. The callbacks that
 * advance the battle hold the director weakly, so it must be owned by a shared_ptr, and a callback
 * that fires after its end does nothing. The steps share isEnded_, isGiveup_ and winner_, which
 * stop the chain once the battle is decided.
 */
#include "battle/director/Director.h"

#include <limits>
#include <stdexcept>

#include "battle/BattleHooks.h"
#include "battle/Config.h"
#include "battle/DestroyRecord.h"
#include "battle/IBattleHandler.h"
#include "battle/ICardRenderer.h"
#include "battle/IDestroyScore.h"
#include "battle/LogHelper.h"
#include "battle/PlayRecord.h"
#include "battle/Puzzle.h"
#include "battle/PuzzleConfig.h"
#include "battle/actions/ActionExecutor.h"
#include "battle/actions/ActionQueue.h"
#include "battle/actions/MemberAction.h"
#include "battle/units/Member.h"
#include "battle/units/MonsterInfo.h"
#include "battle/units/Stage.h"
#include "battle/units/Team.h"

namespace Zentro::Glimmark {

namespace {

// The slot owns its director: a current one stays alive until Dispose or until another takes its
// place.
Model::Ptr<Director>& CurrentSlot() {
    static Model::Ptr<Director> current;
    return current;
}

// Subscribes a handler that unsubscribes itself on its first call.
void Once(ActionExecutor::StateEvent& event, std::function<void()> fn) {
    // The handler needs its own id, which is known only once Subscribe returns, so both sides
    // share it through this pointer.
    auto id = std::make_shared<Model::SubscriptionId>(0);
    ActionExecutor::StateEvent* e = &event;
    *id = event.Subscribe([e, id, fn = std::move(fn)](const ActionExecutor&) {
        e->Unsubscribe(*id);
        fn();
    });
}

}  // namespace

Model::Ptr<Director> Director::Current() { return CurrentSlot(); }

void Director::WhenCompleted(const Model::Ptr<AnimationController>& controller, std::function<void()> fn) {
    // With no animation, or a finished one, fn runs before this call returns; callers must be
    // ready for the next step to happen inside it.
    if (!controller || controller->IsCompleted()) {
        fn();
        return;
    }
    controller->Completed().Subscribe([fn = std::move(fn)](const AnimationController&) { fn(); });
}

void Director::MakeCurrent(const Model::Ptr<Director>& director) {
    CurrentSlot() = director;
    // The board asks through these; with no director current they answer their defaults.
    BattleHooks::CurrentBattleType([] {
        // Looked up on each call, so the hook follows whichever director is current at that
        // moment.
        auto current = Current();
        return current ? current->BattleType() : Glimmark::BattleType::PVE;
    });
    BattleHooks::DestroyTimeScale([] {
        auto current = Current();
        return current ? current->DestroyTimeScale() : 1.0f;
    });
}

Director::Director(Model::Ptr<IBattleHandler> handler)
    : handler_(std::move(handler)), playerTeam_(std::make_shared<Team>(Side::Ally)) {
    if (!handler_) throw std::invalid_argument("renderer");
    playerTeam_->Union(true);
}

Director::~Director() = default;

void Director::Dispose() {
    // Disposing a director that has been replaced leaves its successor in the slot. If the slot
    // held the last reference, this destroys the object, so no member may be touched afterwards.
    if (CurrentSlot().get() == this) CurrentSlot().reset();
}

Model::Ptr<Stage> Director::CurrentStage() const {
    // The upper bound matters after the last stage is won: EndStage has then moved the index to
    // stages_.size().
    if (stageIndex_ < 0 || static_cast<size_t>(stageIndex_) >= stages_.size()) return nullptr;
    return stages_[static_cast<size_t>(stageIndex_)];
}

Model::Ptr<Team> Director::EnemyTeam() const {
    auto stage = CurrentStage();
    return stage ? stage->EnemyTeam() : nullptr;
}

float Director::SuperNeed() const { return Config::SuperModeMax(); }

float Director::DestroyTimeScale() const {
    if (superProgress_ == 0) return 1.0f;
    float max = Config::SuperModeMax();
    // The negated test also catches a NaN maximum, and it keeps zero out of the division below.
    if (!(max > 0)) return 1.0f;
    // Grows linearly with the progress: with a maximum of 100, a top scale of 3 and a progress of
    // 50 it gives 1 + 2 * 50 / 100 = 2.
    return 1.0f + (Config::SuperModeMaxTimeScale() - 1.0f) * superProgress_ / max;
}

void Director::SuperProgress(float v) {
    bool changed = v != superProgress_;
    superProgress_ = v;
    if (changed && handler_) handler_->OnSuperProgressChanged(v);
}

Model::Ptr<IDestroyScore> Director::GetDestroyScore(const Team& team) {
    return team.Side() == Side::Ally ? playerDestroyScore_ : nullptr;
}

Model::Ptr<ActionExecutor> Director::Execute(const Model::Ptr<MemberAction>& action) {
    if (!action) return nullptr;
    // An action started while a member action runs joins that executor. Otherwise it gets its own,
    // which executor_ does not track, so Giveup does not cancel it.
    if (executor_ && !executor_->HasCompleted()) {
        executor_->Execute(action);
        return executor_;
    }
    auto executor = std::make_shared<ActionExecutor>(action->Actor());
    executor->Execute(action);
    return executor;
}

void Director::StartAutoBattle() {
    if (battleType_ == Glimmark::BattleType::PVP || isAutoBattle_) return;
    isAutoBattle_ = true;
    OnEnterAutoBattle();
}

void Director::StopAutoBattle() {
    if (battleType_ == Glimmark::BattleType::PVP || !isAutoBattle_) return;
    isAutoBattle_ = false;
    OnExitAutoBattle();
}

// ---- battle and stages

void Director::Action() {
    if (isRunning_ || isEnded_) return;
    isRunning_ = true;
    BeginBattle();
}

void Director::BeginBattle() {
    LogHelper::Debug("Begin battle");
    puzzle_ = Puzzle::Create(handler_->PuzzleRenderer(), 5, 7, puzzleConfig_);
    playerDestroyScore_ = puzzle_->BeginScore();
    playerDestroyRecord_ = puzzle_->BeginDestroyRecord();
    playerPlayRecord_ = puzzle_->BeginPlayRecord();
    for (const auto& member : playerTeam_->Members()) member->Load();
    OnBeginBattle();
    handler_->OnBeginBattle();
    // Either notice above may have ended the battle, for instance through Giveup; no stage may
    // start then.
    if (isEnded_) return;
    if (stages_.empty()) {
        EndBattle();
        return;
    }
    stageIndex_ = 0;
    BeginStage();
}

void Director::BeginStage() {
    if (isEnded_) return;
    LogHelper::Debug("Begin stage");
    if (auto team = EnemyTeam())
        for (const auto& member : team->Members()) member->Load();
    // Rounds are counted per stage; BeginRound raises this to 1 for the first.
    round_ = 0;
    handler_->OnBeginStage();
    StageBegin.Raise(*this);
    OnBeginStage();
    std::weak_ptr<Director> self = weak_from_this();
    WhenCompleted(handler_->DoBeginStageAnimation(), [self] {
        if (auto d = self.lock()) d->BeginRound();
    });
}

void Director::EndStage() {
    LogHelper::Debug("End stage");
    // This must come before stageIndex_ moves on, because EnemyTeam reads the index and would
    // return the next stage's team.
    if (auto team = EnemyTeam())
        for (const auto& member : team->Members()) member->Unload();
    handler_->OnEndStage();
    StageEnd.Raise(*this);
    if (winner_ != Side::Enemy) {
        ++stageIndex_;
        if (static_cast<size_t>(stageIndex_) < stages_.size()) {
            if (isEnded_) return;
            std::weak_ptr<Director> self = weak_from_this();
            WhenCompleted(handler_->DoStepNextStageAnimation(), [self] {
                if (auto d = self.lock()) d->BeginStage();
            });
            return;
        }
        // Set only after the last stage: winner_ has to stay None between stages, or Giveup would
        // be ignored there.
        winner_ = Side::Ally;
    }
    EndBattle();
}

void Director::EndBattle() {
    if (isEnded_) return;
    // Set before the notices, so that a call to EndBattle from one of them returns at once.
    isEnded_ = true;
    LogHelper::Debug("End battle");
    OnEndBattle();
    for (const auto& member : playerTeam_->Members()) member->Unload();
    handler_->OnEndBattle();
}

void Director::Giveup() {
    if (winner_ != Side::None) return;
    if (executor_) executor_->Cancel();
    // The gem phase ends without its notices: the battle is over, not the phase.
    isPlayingPuzzle_ = false;
    isGiveup_ = true;
    winner_ = Side::Enemy;
    EndBattle();
}

// ---- rounds and phases

void Director::BeginRound() {
    if (isEnded_) return;
    ++round_;
    LogHelper::Debug("Begin round {0}", round_);
    if (playerDestroyScore_) playerDestroyScore_->Reset();
    // Opens the time in which LaunchUniqueSpell is accepted; BeginPuzzle and EndRound close it. It
    // is set before the notices, so a spell may be launched from them.
    isIdle_ = true;
    handler_->OnBeginRound();
    OnBeginRound();
}

void Director::BeginPuzzle() {
    if (isPlayingPuzzle_ || isEnded_) return;
    LogHelper::Debug("Begin puzzle");
    isPlayingPuzzle_ = true;
    isIdle_ = false;
    handler_->OnBeginPuzzle();
}

void Director::Update(int32_t elapsed) {
    memberActionsThisFrame_ = 0;
    if (isRunning_ && puzzle_) puzzle_->Update(elapsed);
    if (isPlayingPuzzle_) {
        // The subtraction is done in 64 bits and clamped, since elapsed may be negative:
        // 2000000000 left and an elapsed of -2000000000 give 4000000000, stored as 2147483647.
        int64_t left = static_cast<int64_t>(roundRemainTime_) - elapsed;
        if (left < std::numeric_limits<int32_t>::min()) left = std::numeric_limits<int32_t>::min();
        if (left > std::numeric_limits<int32_t>::max()) left = std::numeric_limits<int32_t>::max();
        roundRemainTime_ = static_cast<int32_t>(left);
        if (roundRemainTime_ <= 0) EndPuzzle();
    }
    if (memberActionPending_) {
        // Cleared before the run, which sets it again when the budget runs out once more.
        memberActionPending_ = false;
        RunMemberActions();
    }
}

void Director::EndPuzzle() {
    if (!isPlayingPuzzle_) return;
    LogHelper::Debug("End puzzle");
    isPlayingPuzzle_ = false;
    OnEndPuzzle();
    handler_->OnEndPuzzle();
}

void Director::BeginTeamAction() {
    if (isEnded_) return;
    LogHelper::Debug("Begin team action");
    handler_->OnBeginTeamAction();
    currentQueue_ = BuildActionQueue();
    RunMemberActions();
}

void Director::EndTeamAction() {
    LogHelper::Debug("End team action");
    OnEndTeamAction();
    handler_->OnEndTeamAction();
    EndRound();
}

void Director::EndRound() {
    LogHelper::Debug("End round");
    isIdle_ = false;  // a spell that decided the round leaves no opening until the next round begins
    handler_->OnEndRound();
    OnEndRound();
    auto enemies = EnemyTeam();
    // The enemy test comes first: both teams dead counts as won.
    if (!enemies || enemies->IsAllDead()) {
        LogHelper::Debug("Player win.");
        EndStage();
    } else if (playerTeam_->IsAllDead()) {
        LogHelper::Debug("Enemy win.");
        winner_ = Side::Enemy;
        EndStage();
    } else if (isGiveup_) {
        // Giveup has already ended the battle, so no further round begins.
        return;
    } else {
        BeginRound();
    }
}

// ---- member actions

void Director::RunMemberActions() {
    // Synchronous completions come back here instead of recursing; the budget keeps one frame short
    // and the rest goes on in the next Update.
    while (true) {
        if (isGiveup_ || isEnded_) {
            EndTeamAction();
            return;
        }
        if (memberActionsThisFrame_ >= MemberActionBudget) {
            memberActionPending_ = true;
            return;
        }
        ++memberActionsThisFrame_;
        // False here means the action is still running, and its completion callback comes back to
        // this loop later. False from EndMemberAction means the team action is over.
        if (!BeginMemberAction()) return;
        if (!EndMemberAction()) return;
    }
}

bool Director::BeginMemberAction() {
    auto action = currentQueue_ ? currentQueue_->Next() : nullptr;
    // No action counts as one that finished at once: the caller goes on to EndMemberAction, which
    // ends the team action when the queue is spent.
    if (!action) return true;
    Member* actor = action->Actor();
    LogHelper::Debug("Begin {0} action: {1}", actor ? actor->ToString() : std::string(), action->ToString());
    auto executor = std::make_shared<ActionExecutor>(actor);
    // Stored before the action runs, so that actions it starts through Director::Execute can join
    // this executor.
    executor_ = executor;
    Once(executor->Completing(), [action] {
        if (Member* m = action->Actor()) m->NoticeEndAction(action);
    });
    std::weak_ptr<Director> self = weak_from_this();
    Once(executor->Completed(), [self] {
        if (auto d = self.lock()) d->OnMemberActionCompleted();
    });
    // While this is set, OnMemberActionCompleted only records the completion and leaves the next
    // step to the loop, so a long run of instant actions does not deepen the stack.
    memberActionStarting_ = true;
    memberActionSyncDone_ = false;
    executor->Execute(action);
    memberActionStarting_ = false;
    return memberActionSyncDone_;
}

void Director::OnMemberActionCompleted() {
    if (memberActionStarting_) {
        memberActionSyncDone_ = true;
        return;
    }
    if (EndMemberAction()) RunMemberActions();
}

bool Director::EndMemberAction() {
    LogHelper::Debug("End action");
    // Dropped before the dead are handled, so an action started by a death gets an executor of its
    // own.
    executor_.reset();
    CheckDeadMember();
    auto enemies = EnemyTeam();
    if (playerTeam_->IsAllDead() || !enemies || enemies->IsAllDead() || !currentQueue_ || !currentQueue_->HasNext() ||
        isGiveup_) {
        EndTeamAction();
        return false;
    }
    return true;
}

void Director::CheckDeadMember() {
    auto killIfDown = [this](const Model::Ptr<Member>& member) {
        // Less than one whole point counts as dead: 0.4 kills, 1 does not. The IsDead test keeps
        // members who died earlier from being handled again.
        if (member->IsDead() || !(member->HP().HPValue() < 1)) return;
        if (auto renderer = handler_->CardRenderer()) renderer->PlayDeadAnimation(member);
        member->Die();
        LogHelper::Debug("{0} dead.", member->Monster() ? member->Monster()->Name() : std::string());
    };
    if (auto enemies = EnemyTeam())
        for (const auto& member : enemies->Members()) killIfDown(member);
    for (const auto& member : playerTeam_->Members()) killIfDown(member);
}

bool Director::LaunchUniqueSpell(const Model::Ptr<Member>& member, Continuation handler) {
    // One at a time: the round goes on from the spell's end, and two spells could each end it.
    if (!isIdle_ || isEnded_ || !member || uniqueSpellRunning_) return false;
    auto action = member->TakeUniqueSpellAction();
    if (!action) return false;
    // Set before the spell runs, because the callback that clears it may fire inside Execute.
    uniqueSpellRunning_ = true;
    // A launch without a continuation counts as the player's. It must be read here, before the
    // handler is moved into the callback.
    bool byPlayer = !handler;
    if (byPlayer) handler_->Freeze();
    // Subscribed before the action runs: it may complete inside Execute.
    auto executor = std::make_shared<ActionExecutor>(member.get());
    std::weak_ptr<Director> self = weak_from_this();
    Once(executor->Completed(), [self, byPlayer, handler = std::move(handler)] {
        auto d = self.lock();
        if (!d) return;
        d->uniqueSpellRunning_ = false;
        if (byPlayer) d->handler_->Unfreeze();
        // Deaths are settled first, because the test below decides by them whether the round ends
        // here.
        d->CheckDeadMember();
        auto enemies = d->EnemyTeam();
        if (!enemies || enemies->IsAllDead() || d->playerTeam_->IsAllDead()) {
            // A swap under way at the launch may have begun the gem phase; the round is decided, so
            // it ends here without starting the action phase.
            if (d->isPlayingPuzzle_) {
                d->isPlayingPuzzle_ = false;
                d->handler_->OnEndPuzzle();
            }
            d->EndRound();
        } else if (!d->isEnded_) {
            if (handler) {
                handler();
            } else if (d->isAutoBattle_ && d->isIdle_) {
                d->OnEnterAutoBattle();  // switched on while the player's spell ran: it takes effect now
            }
        }
    });
    executor->Execute(action);
    return true;
}

}  // namespace Zentro::Glimmark
