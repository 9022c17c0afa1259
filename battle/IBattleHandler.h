#pragma once
// The battle scene as the director sees it: phase notices, stage and attack-value animations, board
// enabling and freezing. Controllers it returns complete later, never before they are returned.
#include "battle/AnimationController.h"
#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

class IPuzzleRenderer;
class ICardRenderer;
class DestroyRecordItem;
class Member;

class IBattleHandler {
public:
    virtual ~IBattleHandler() = default;

    // Asked once, at battle begin; not null.
    virtual Model::Ptr<IPuzzleRenderer> PuzzleRenderer() const = 0;
    // Asked afresh for every card animation; not null.
    virtual Model::Ptr<ICardRenderer> CardRenderer() const = 0;
    virtual void OnBeginBattle() = 0;
    virtual void OnBeginStage() = 0;
    virtual void OnBeginRound() = 0;
    virtual void OnBeginPuzzle() = 0;
    virtual void OnEndPuzzle() = 0;
    virtual void OnBeginTeamAction() = 0;
    virtual void OnEndTeamAction() = 0;
    virtual void OnEndRound() = 0;
    virtual void OnEndStage() = 0;
    virtual void OnEndBattle() = 0;
    virtual void OnSuperProgressChanged(float progress) = 0;
    virtual void Freeze() = 0;
    virtual void Unfreeze() = 0;
    // Not null.
    virtual Model::Ptr<AnimationController> DoBeginStageAnimation() = 0;
    // Not null.
    virtual Model::Ptr<AnimationController> DoStepNextStageAnimation() = 0;
    // Arena battles: the opponent's group when the replay clock reaches its stamp.
    virtual void DoShowEnemyDestroyRecord(const Model::Ptr<DestroyRecordItem>& recordItem) = 0;
    // Null lets the action phase begin at once.
    virtual Model::Ptr<AnimationController> DoUpdateFinalAttack() = 0;
    virtual void DoEnablePuzzle() = 0;
    virtual void DoDisablePuzzle() = 0;
    // Not null.
    virtual Model::Ptr<AnimationController> DoUpdateAttack(const Model::Ptr<Member>& member) = 0;
};

}  // namespace Zentro::Glimmark
