/*
 * Declares one object that serves as battle handler, card renderer and puzzle renderer at once.
 * Battle events, card animations and stage animations are routed to the Battle, while cell
 * animations, combos and chains are routed to the BattlePuzzle. The routing depends on just two
 * handles and a flag, which are looked at afresh on each call.
 */
#pragma once
// What the core holds of the battle view: the scene and its board as the core's three view
// interfaces, through handles. Once the scene (or the board) is gone every call does nothing and
// every controller it returns never completes, so a director outliving its scene stands still.
#include "battle/IBattleHandler.h"
#include "battle/ICardRenderer.h"
#include "battle/IPuzzleRenderer.h"
#include "platform/engine/Ref.h"

// Forward declarations are enough because the header only names handles and pointers to these
// classes. The .cpp includes the full types, since it calls their methods.
class Battle;
class BattlePuzzle;

// Create it through a shared_ptr, for example with std::make_shared: PuzzleRenderer() and
// CardRenderer() call shared_from_this(), which fails on an object that no shared_ptr owns.
class BattleViewAdapter final : public Zentro::Glimmark::IBattleHandler,
                                public Zentro::Glimmark::ICardRenderer,
                                public Zentro::Glimmark::IPuzzleRenderer,
                                public std::enable_shared_from_this<BattleViewAdapter> {
public:
    template <class T>
    using Ptr = Zentro::Glimmark::Model::Ptr<T>;
    using Member = Zentro::Glimmark::Member;
    using AnimationController = Zentro::Glimmark::AnimationController;

    BattleViewAdapter(Platform::Ref<Battle> battle, Platform::Ref<BattlePuzzle> puzzle);

    // Switches later board calls to another board, while the scene handle stays the one given at
    // construction. It does not undo Detach(), because the flag is tested before the handle. The
    // private Board() below shares the name but reads the handle.
    void Board(Platform::Ref<BattlePuzzle> puzzle) { puzzle_ = puzzle; }
    // Every later call does nothing (the scene is unloading).
    void Detach();

    // Both renderers are this same object under another interface, so holding either one keeps the
    // adapter alive.
    Ptr<Zentro::Glimmark::IPuzzleRenderer> PuzzleRenderer() const override;
    Ptr<Zentro::Glimmark::ICardRenderer> CardRenderer() const override;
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
    Ptr<AnimationController> DoBeginStageAnimation() override;
    Ptr<AnimationController> DoStepNextStageAnimation() override;
    void DoShowEnemyDestroyRecord(const Ptr<Zentro::Glimmark::DestroyRecordItem>& recordItem) override;
    Ptr<AnimationController> DoUpdateFinalAttack() override;
    void DoEnablePuzzle() override;
    void DoDisablePuzzle() override;
    Ptr<AnimationController> DoUpdateAttack(const Ptr<Member>& member) override;

    void PlayActionAnimation(const Ptr<Member>& member) override;
    Ptr<AnimationController> PlaySpellingAnimation(const Ptr<Zentro::Glimmark::SpellAction>& action) override;
    Ptr<AnimationController> StopSpellingAnimation(const Ptr<Zentro::Glimmark::SpellAction>& action) override;
    Ptr<Zentro::Glimmark::AttackAnimationController> PlayAttackAnimation(
        const Ptr<Zentro::Glimmark::AttackAction>& attack) override;
    Ptr<AnimationController> PlayHitAnimation(const Ptr<Zentro::Glimmark::AttackDamage>& damage) override;
    Ptr<AnimationController> PlayAttachBuffAnimation(const Ptr<Zentro::Glimmark::AttachBuffAction>& action) override;
    Ptr<AnimationController> PlayDetachBuffAnimation(const Ptr<Zentro::Glimmark::DetachBuffAction>& action) override;
    Ptr<AnimationController> PlayTriggerBuffAnimation(
        const Ptr<Zentro::Glimmark::TriggerBuffAction>& action) override;
    Ptr<AnimationController> PlayDeadAnimation(const Ptr<Member>& member) override;
    void UpdateWaitRound(const Ptr<Member>& member) override;

    Ptr<AnimationController> DoExchangeAnimation(const Ptr<Zentro::Glimmark::Cell>& cell1,
                                                 const Ptr<Zentro::Glimmark::Cell>& cell2) override;
    Ptr<Zentro::Glimmark::DestroyAnimationController> DoDestroyCellAnimation(
        const Ptr<Zentro::Glimmark::Cell>& cell) override;
    Ptr<AnimationController> DoMoveCellAnimation(const Ptr<Zentro::Glimmark::Cell>& cell) override;
    Ptr<AnimationController> DoRebuildAnimation() override;
    void DoBurningAnimation(const Ptr<Zentro::Glimmark::Cell>& cell) override;
    void DoShowCombo(const Ptr<Zentro::Glimmark::DestroyGroup>& group, int32_t combo) override;
    void DoShowChain(const Ptr<Zentro::Glimmark::Cell>& cell, int32_t chain) override;

private:
    // Both lookups return null when the call must not go through, so every caller has to test the
    // result before using it.
    Battle* Scene() const;
    BattlePuzzle* Board() const;

    // Tested separately: losing one target does not stop calls to the other.
    Platform::Ref<Battle> battle_;
    Platform::Ref<BattlePuzzle> puzzle_;
    // Overrides both handles, even while their objects still exist.
    bool detached_ = false;
};
