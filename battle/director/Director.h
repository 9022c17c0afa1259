#pragma once
// Runs one battle: makes the board, loads the teams and walks through stages and rounds (an idle
// opening for unique spells, a gem phase against the clock, an action phase of member actions).
// It goes on only from animation completions and the scene's Update calls. Exactly one director is
// current; spells, buffs, members and executors reach the battle through Current().
//
// Member actions that complete synchronously are run in a loop, not by recursion, and at most
// MemberActionBudget of them per Update; the rest go on in the next Update.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/BattleType.h"
#include "battle/units/Side.h"
#include "model/core/Event.h"
#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

class ActionExecutor;
class ActionQueue;
class AnimationController;
class DestroyRecord;
class IBattleHandler;
class IDestroyScore;
class MemberAction;
class Member;
class PlayRecord;
class Puzzle;
class PuzzleConfig;
class Stage;
class Team;

class Director : public std::enable_shared_from_this<Director> {
public:
    using StageEvent = Model::Event<const Director&>;
    // A unique spell's continuation.
    using Continuation = std::function<void()>;

    // Member actions begun per Update before the rest wait for the next one.
    static constexpr int32_t MemberActionBudget = 1000;

    // The current director, or null.
    static Model::Ptr<Director> Current();
    // Make a director of the kind current; both fail with std::invalid_argument naming "renderer"
    // for a null handler. The kinds come with the PVE and PVP directors.
    static Model::Ptr<Director> CreatePVEDirector(Model::Ptr<IBattleHandler> handler, Model::Ptr<PuzzleConfig> config);
    static Model::Ptr<Director> CreatePVPDirector(Model::Ptr<IBattleHandler> handler,
                                                  Model::Ptr<DestroyRecord> enemyRecord);

    // Fails with std::invalid_argument naming "renderer" for a null handler.
    explicit Director(Model::Ptr<IBattleHandler> handler);
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    virtual ~Director();

    StageEvent StageBegin;
    StageEvent StageEnd;

    // Starts the battle; a second call does nothing.
    void Action();
    // One frame of elapsed milliseconds.
    virtual void Update(int32_t elapsed);
    // Raises the scene's OnBeginTeamAction and starts the round's member actions (the scene's
    // cheat skips the gem phase with it).
    void BeginTeamAction();
    // Ends the battle as lost; nothing after a winner is set.
    void Giveup();
    // No-ops in a PVP battle or when the switch already has that state.
    void StartAutoBattle();
    void StopAutoBattle();
    // Casts the member's unique spell now, only in the idle opening of a round. Without a
    // continuation the player launched it: the scene freezes until the spell is done.
    bool LaunchUniqueSpell(const Model::Ptr<Member>& member, Continuation handler = nullptr);
    // Joins the running member action's executor, else runs on an executor of its own.
    Model::Ptr<ActionExecutor> Execute(const Model::Ptr<MemberAction>& action);
    // The player's score for the ally team, null for any other.
    virtual Model::Ptr<IDestroyScore> GetDestroyScore(const Team& team);
    // When current, no director is current any more.
    void Dispose();

    const Model::Ptr<IBattleHandler>& Handler() const { return handler_; }
    void Handler(Model::Ptr<IBattleHandler> v) { handler_ = std::move(v); }
    Glimmark::BattleType BattleType() const { return battleType_; }
    void BattleType(Glimmark::BattleType v) { battleType_ = v; }
    const Model::Ptr<Glimmark::Puzzle>& Puzzle() const { return puzzle_; }
    void Puzzle(Model::Ptr<Glimmark::Puzzle> v) { puzzle_ = std::move(v); }
    const Model::Ptr<IDestroyScore>& PlayerDestroyScore() const { return playerDestroyScore_; }
    void PlayerDestroyScore(Model::Ptr<IDestroyScore> v) { playerDestroyScore_ = std::move(v); }
    const Model::Ptr<DestroyRecord>& PlayerDestroyRecord() const { return playerDestroyRecord_; }
    void PlayerDestroyRecord(Model::Ptr<DestroyRecord> v) { playerDestroyRecord_ = std::move(v); }
    const Model::Ptr<PlayRecord>& PlayerPlayRecord() const { return playerPlayRecord_; }
    void PlayerPlayRecord(Model::Ptr<PlayRecord> v) { playerPlayRecord_ = std::move(v); }
    std::vector<Model::Ptr<Stage>>& Stages() { return stages_; }
    const std::vector<Model::Ptr<Stage>>& Stages() const { return stages_; }
    const Model::Ptr<Team>& PlayerTeam() const { return playerTeam_; }
    void PlayerTeam(Model::Ptr<Team> v) { playerTeam_ = std::move(v); }
    Side Winner() const { return winner_; }
    void Winner(Side v) { winner_ = v; }
    float SuperProgress() const { return superProgress_; }
    // Tells the scene only when the value changes.
    void SuperProgress(float v);
    bool IsPlayingPuzzle() const { return isPlayingPuzzle_; }
    void IsPlayingPuzzle(bool v) { isPlayingPuzzle_ = v; }
    bool IsAutoBattle() const { return isAutoBattle_; }
    void IsAutoBattle(bool v) { isAutoBattle_ = v; }
    bool IsIdle() const { return isIdle_; }
    // A unique spell launched in the round opening has not completed yet.
    bool IsCastingUniqueSpell() const { return uniqueSpellRunning_; }
    void IsIdle(bool v) { isIdle_ = v; }
    int32_t Round() const { return round_; }
    void Round(int32_t v) { round_ = v; }
    int32_t RoundRemainTime() const { return roundRemainTime_; }
    void RoundRemainTime(int32_t v) { roundRemainTime_ = v; }
    bool IsRunning() const { return isRunning_; }
    bool IsGiveup() const { return isGiveup_; }
    // True once the battle end ran.
    bool IsEnded() const { return isEnded_; }

    // Null without a current stage.
    Model::Ptr<Stage> CurrentStage() const;
    Model::Ptr<Team> EnemyTeam() const;
    float SuperNeed() const;
    // 1 + (SuperModeMaxTimeScale - 1) x SuperProgress / SuperModeMax; exactly 1 at progress 0.
    float DestroyTimeScale() const;

protected:
    virtual void OnEnterAutoBattle() {}
    virtual void OnExitAutoBattle() {}
    virtual void OnBeginBattle() {}
    virtual void OnBeginStage() {}
    virtual void OnEndPuzzle() {}
    virtual void OnEndTeamAction() {}
    virtual void OnBeginRound() {}
    virtual void OnEndRound() {}
    virtual void OnEndBattle() {}
    virtual Model::Ptr<ActionQueue> BuildActionQueue() = 0;

    // The steps the kinds drive.
    void BeginPuzzle();
    void EndPuzzle();
    void EndRound();
    void CheckDeadMember();

    // Runs fn once the controller completes; at once when there is none or it already has.
    static void WhenCompleted(const Model::Ptr<AnimationController>& controller, std::function<void()> fn);

    const Model::Ptr<PuzzleConfig>& GetPuzzleConfig() const { return puzzleConfig_; }
    void SetPuzzleConfig(Model::Ptr<PuzzleConfig> v) { puzzleConfig_ = std::move(v); }
    const Model::Ptr<ActionQueue>& CurrentQueue() const { return currentQueue_; }
    const Model::Ptr<ActionExecutor>& CurrentExecutor() const { return executor_; }

private:
    friend class DirectorTesting;

    // Makes the director current and points the board's hooks at it.
    static void MakeCurrent(const Model::Ptr<Director>& director);

    void BeginBattle();
    void BeginStage();
    void BeginRound();
    void EndStage();
    void EndBattle();
    void EndTeamAction();
    // The action phase's loop: begins member actions while they complete synchronously.
    void RunMemberActions();
    // Begins the next member action; true when it completed before its executor returned.
    bool BeginMemberAction();
    // Ends the member action; true when another should begin.
    bool EndMemberAction();
    void OnMemberActionCompleted();

    bool isRunning_ = false;
    int32_t stageIndex_ = 0;
    bool isIdle_ = false;
    bool uniqueSpellRunning_ = false;
    Model::Ptr<ActionQueue> currentQueue_;
    Model::Ptr<ActionExecutor> executor_;
    bool isGiveup_ = false;
    Model::Ptr<PuzzleConfig> puzzleConfig_;
    int32_t round_ = 0;
    int32_t roundRemainTime_ = 0;
    Model::Ptr<IBattleHandler> handler_;
    Glimmark::BattleType battleType_ = Glimmark::BattleType::PVE;
    Model::Ptr<Glimmark::Puzzle> puzzle_;
    Model::Ptr<IDestroyScore> playerDestroyScore_;
    Model::Ptr<DestroyRecord> playerDestroyRecord_;
    Model::Ptr<PlayRecord> playerPlayRecord_;
    std::vector<Model::Ptr<Stage>> stages_;
    Model::Ptr<Team> playerTeam_;
    Side winner_ = Side::None;
    float superProgress_ = 0;
    bool isPlayingPuzzle_ = false;
    bool isAutoBattle_ = false;
    bool isEnded_ = false;

    // The member-action loop's state.
    bool memberActionStarting_ = false;  // inside the Execute that begins a member action
    bool memberActionSyncDone_ = false;  // ... and it completed there
    bool memberActionPending_ = false;   // the budget ran out: the next Update goes on
    int32_t memberActionsThisFrame_ = 0;
};

}  // namespace Zentro::Glimmark
