#pragma once
// The battle scene, card view and board view without a screen, on a virtual clock. Every
// controller handed out waits a fixed virtual time and completes on a later tick, never inside the
// call that made it; a tick completes the due ones in the order they were asked for, then runs the
// director's Update. Every notice is written to the trace as one line, stamped with the virtual
// time, so two runs can be compared byte for byte.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/AnimationController.h"
#include "battle/AttackAnimationController.h"
#include "battle/DestroyAnimationController.h"
#include "battle/IBattleHandler.h"
#include "battle/ICardRenderer.h"
#include "battle/IPuzzleRenderer.h"
#include "model/core/Reflection.h"

namespace Zentro::Glimmark {
class Director;
}

namespace Zentro::Glimmark::Apps {

// Virtual durations of the animations, in milliseconds. Zero completes on the next tick.
struct AnimationDurations {
    int32_t exchange = 150;
    int32_t destroy = 250;
    int32_t move = 150;
    int32_t rebuild = 400;
    int32_t spelling = 300;
    int32_t stopSpelling = 100;
    int32_t attack = 400;
    int32_t hit = 100;
    int32_t buff = 200;
    int32_t dead = 300;
    int32_t stage = 0;
    int32_t finalAttack = 0;
    int32_t updateAttack = 0;
};

class HeadlessBattleView : public IBattleHandler,
                           public ICardRenderer,
                           public IPuzzleRenderer,
                           public std::enable_shared_from_this<HeadlessBattleView> {
public:
    // The frame the scene runs at.
    static constexpr int32_t FrameMs = 16;

    using Durations = AnimationDurations;

    // What the bot plays: nothing, swaps in a level battle's opening and gem phase, or swaps in an
    // arena battle's gem phase only.
    enum class Bot { None, Pve, Pvp };

    // An opponent's group as the replay showed it, at the virtual time it was shown, counted from
    // the begin of its round.
    struct ShownItem {
        int64_t sinceRound;
        int32_t stamp, color, count, chain;
    };

    explicit HeadlessBattleView(bool tracing = true, Durations durations = {});

    Bot bot = Bot::None;

    // One frame: the due animations complete in the order they were asked for, the bot plays, then
    // the director's Update(FrameMs).
    void Tick(Director& director);
    // Completes the animations still running (as a scene does before it closes), at most maxTicks
    // frames, without the bot.
    void Drain(Director& director, int32_t maxTicks = 2000);
    bool HasPending() const { return !pending_.empty(); }

    // Virtual milliseconds since the first tick.
    int64_t Now() const { return now_; }
    const std::string& Trace() const { return trace_; }
    const std::vector<ShownItem>& ShownEnemyItems() const { return shown_; }
    int32_t Swaps() const { return swaps_; }
    bool PuzzleEnabled() const { return puzzleEnabled_; }

    // IBattleHandler
    Model::Ptr<IPuzzleRenderer> PuzzleRenderer() const override;
    Model::Ptr<ICardRenderer> CardRenderer() const override;
    void OnBeginBattle() override;
    void OnBeginStage() override;
    void OnBeginRound() override;
    void OnBeginPuzzle() override;
    void OnEndPuzzle() override;
    void OnBeginTeamAction() override;
    void OnEndTeamAction() override;
    void OnEndRound() override;
    void OnEndStage() override;
    void OnEndBattle() override;
    void OnSuperProgressChanged(float progress) override;
    void Freeze() override;
    void Unfreeze() override;
    Model::Ptr<AnimationController> DoBeginStageAnimation() override;
    Model::Ptr<AnimationController> DoStepNextStageAnimation() override;
    void DoShowEnemyDestroyRecord(const Model::Ptr<DestroyRecordItem>& recordItem) override;
    Model::Ptr<AnimationController> DoUpdateFinalAttack() override;
    void DoEnablePuzzle() override;
    void DoDisablePuzzle() override;
    Model::Ptr<AnimationController> DoUpdateAttack(const Model::Ptr<Member>& member) override;

    // ICardRenderer
    void PlayActionAnimation(const Model::Ptr<Member>& member) override;
    Model::Ptr<AnimationController> PlaySpellingAnimation(const Model::Ptr<SpellAction>& action) override;
    Model::Ptr<AnimationController> StopSpellingAnimation(const Model::Ptr<SpellAction>& action) override;
    Model::Ptr<AttackAnimationController> PlayAttackAnimation(const Model::Ptr<AttackAction>& attack) override;
    Model::Ptr<AnimationController> PlayHitAnimation(const Model::Ptr<AttackDamage>& damage) override;
    Model::Ptr<AnimationController> PlayAttachBuffAnimation(const Model::Ptr<AttachBuffAction>& action) override;
    Model::Ptr<AnimationController> PlayDetachBuffAnimation(const Model::Ptr<DetachBuffAction>& action) override;
    Model::Ptr<AnimationController> PlayTriggerBuffAnimation(const Model::Ptr<TriggerBuffAction>& action) override;
    Model::Ptr<AnimationController> PlayDeadAnimation(const Model::Ptr<Member>& member) override;
    void UpdateWaitRound(const Model::Ptr<Member>& member) override;

    // IPuzzleRenderer
    Model::Ptr<AnimationController> DoExchangeAnimation(const Model::Ptr<Cell>& cell1,
                                                        const Model::Ptr<Cell>& cell2) override;
    Model::Ptr<DestroyAnimationController> DoDestroyCellAnimation(const Model::Ptr<Cell>& cell) override;
    Model::Ptr<AnimationController> DoMoveCellAnimation(const Model::Ptr<Cell>& cell) override;
    Model::Ptr<AnimationController> DoRebuildAnimation() override;
    void DoBurningAnimation(const Model::Ptr<Cell>& cell) override;
    void DoShowCombo(const Model::Ptr<DestroyGroup>& group, int32_t combo) override;
    void DoShowChain(const Model::Ptr<Cell>& cell, int32_t chain) override;

private:
    enum class Kind { Plain, Attack, Destroy };
    struct Pending {
        int64_t due;
        Kind kind;
        Model::Ptr<AnimationController> controller;
    };

    // One trace line: the virtual time, the notice and its details.
    void Note(std::string_view notice, std::string_view details = {});
    Model::Ptr<AnimationController> Later(int32_t duration);
    void Register(int32_t duration, Kind kind, Model::Ptr<AnimationController> controller);
    void Complete(const Pending& p);
    void Swap(Director& director);

    bool tracing_;
    Durations durations_;
    int64_t now_ = 0;
    int64_t roundBegan_ = 0;
    std::string trace_;
    std::vector<Pending> pending_;
    std::vector<Pending> due_;
    std::vector<ShownItem> shown_;
    int32_t swaps_ = 0;
    bool puzzleEnabled_ = true;
};

}  // namespace Zentro::Glimmark::Apps
