/*
 * Passes the core's battle callbacks on to the live scene or board, and answers for them when
 * there is none. A call enters one of the forwarding methods, which asks Scene() or Board() for a
 * pointer, makes the same call on it and hands back whatever it returns. With a null pointer, a
 * void call is dropped and an animation call returns a fresh controller instead of null. No
 * pointer is kept between calls, so a view that disappears after one callback is noticed at the
 * next.
 */
#include "client/battle/scene/BattleViewAdapter.h"

#include "battle/AttackAnimationController.h"
#include "battle/DestroyAnimationController.h"
#include "client/battle/board/BattlePuzzle.h"
#include "client/battle/scene/Battle.h"

namespace G = Zentro::Glimmark;

namespace {
// What the core gets once the view is gone: handles nobody completes, so it waits for good.
G::Model::Ptr<G::AnimationController> Pending() { return std::make_shared<G::AnimationController>(); }
}  // namespace

BattleViewAdapter::BattleViewAdapter(Platform::Ref<Battle> battle, Platform::Ref<BattlePuzzle> puzzle)
    : battle_(battle), puzzle_(puzzle) {}

// Only sets a flag: the two handles stay as they are, and controllers already handed out are not
// touched. Nothing here sets the flag back, so a detached adapter stays detached.
void BattleViewAdapter::Detach() { detached_ = true; }

// Decides for every scene call whether it may go through. The result is null in three cases: after
// Detach(), when the handle no longer yields an object, and while the object is still reachable
// but already being destroyed. Use the pointer for the call at hand and ask again next time.
Battle* BattleViewAdapter::Scene() const {
    Battle* b = detached_ ? nullptr : battle_.Get();
    return b && !b->IsBeingDestroyed() ? b : nullptr;
}

// Same tests as Scene(), but on the board's own handle, so the two can differ. With the board
// destroyed and the scene alive, OnBeginRound() still reaches the scene while
// DoMoveCellAnimation() returns a pending controller.
BattlePuzzle* BattleViewAdapter::Board() const {
    BattlePuzzle* p = detached_ ? nullptr : puzzle_.Get();
    return p && !p->IsBeingDestroyed() ? p : nullptr;
}

// The core asks these of a live view only; gone, the adapter stands in for both.
BattleViewAdapter::Ptr<G::IPuzzleRenderer> BattleViewAdapter::PuzzleRenderer() const {
    // In a const method shared_from_this() yields a pointer to const, while the interface wants a
    // mutable one, hence the cast. The adapter must already be owned by a shared_ptr, and the
    // returned pointer shares that ownership.
    return std::const_pointer_cast<BattleViewAdapter>(shared_from_this());
}
BattleViewAdapter::Ptr<G::ICardRenderer> BattleViewAdapter::CardRenderer() const {
    return std::const_pointer_cast<BattleViewAdapter>(shared_from_this());
}

// Expands to a bare `if` with no semicolon, so use it as a whole statement and never in front of
// an `else`. The call's arguments are evaluated only when the scene is live, and an argument named
// `b` would mean the macro's own variable.
#define GLIM_FORWARD(call) \
    if (Battle* b = Scene()) b->call
void BattleViewAdapter::OnBeginBattle() { GLIM_FORWARD(OnBeginBattle()); }
void BattleViewAdapter::OnBeginStage() { GLIM_FORWARD(OnBeginStage()); }
void BattleViewAdapter::OnBeginRound() { GLIM_FORWARD(OnBeginRound()); }
void BattleViewAdapter::OnBeginPuzzle() { GLIM_FORWARD(OnBeginPuzzle()); }
void BattleViewAdapter::OnEndPuzzle() { GLIM_FORWARD(OnEndPuzzle()); }
void BattleViewAdapter::OnBeginTeamAction() { GLIM_FORWARD(OnBeginTeamAction()); }
void BattleViewAdapter::OnEndTeamAction() { GLIM_FORWARD(OnEndTeamAction()); }
void BattleViewAdapter::OnEndRound() { GLIM_FORWARD(OnEndRound()); }
void BattleViewAdapter::OnEndStage() { GLIM_FORWARD(OnEndStage()); }
void BattleViewAdapter::OnEndBattle() { GLIM_FORWARD(OnEndBattle()); }
void BattleViewAdapter::OnSuperProgressChanged(float progress) { GLIM_FORWARD(OnSuperProgressChanged(progress)); }
void BattleViewAdapter::Freeze() { GLIM_FORWARD(Freeze()); }
void BattleViewAdapter::Unfreeze() { GLIM_FORWARD(Unfreeze()); }
void BattleViewAdapter::DoShowEnemyDestroyRecord(const Ptr<G::DestroyRecordItem>& recordItem) {
    GLIM_FORWARD(DoShowEnemyDestroyRecord(recordItem));
}
void BattleViewAdapter::DoEnablePuzzle() { GLIM_FORWARD(DoEnablePuzzle()); }
void BattleViewAdapter::DoDisablePuzzle() { GLIM_FORWARD(DoDisablePuzzle()); }
void BattleViewAdapter::PlayActionAnimation(const Ptr<Member>& member) { GLIM_FORWARD(PlayActionAnimation(member)); }
void BattleViewAdapter::UpdateWaitRound(const Ptr<Member>& member) { GLIM_FORWARD(UpdateWaitRound(member)); }
#undef GLIM_FORWARD

// Expands to two statements, the second an unconditional return, so it must stand last in a braced
// body. Behind an unbraced `if`, the pending return would run whatever the condition. It fits only
// methods whose return type Pending() converts to.
#define GLIM_FORWARD_OR_PENDING(call)                \
    if (Battle* b = Scene()) return b->call; \
    return Pending()
BattleViewAdapter::Ptr<G::AnimationController> BattleViewAdapter::DoBeginStageAnimation() {
    GLIM_FORWARD_OR_PENDING(DoBeginStageAnimation());
}
BattleViewAdapter::Ptr<G::AnimationController> BattleViewAdapter::DoStepNextStageAnimation() {
    GLIM_FORWARD_OR_PENDING(DoStepNextStageAnimation());
}
BattleViewAdapter::Ptr<G::AnimationController> BattleViewAdapter::DoUpdateFinalAttack() {
    GLIM_FORWARD_OR_PENDING(DoUpdateFinalAttack());
}
BattleViewAdapter::Ptr<G::AnimationController> BattleViewAdapter::DoUpdateAttack(const Ptr<Member>& member) {
    GLIM_FORWARD_OR_PENDING(DoUpdateAttack(member));
}
BattleViewAdapter::Ptr<G::AnimationController> BattleViewAdapter::PlaySpellingAnimation(
    const Ptr<G::SpellAction>& action) {
    GLIM_FORWARD_OR_PENDING(PlaySpellingAnimation(action));
}
BattleViewAdapter::Ptr<G::AnimationController> BattleViewAdapter::StopSpellingAnimation(
    const Ptr<G::SpellAction>& action) {
    GLIM_FORWARD_OR_PENDING(StopSpellingAnimation(action));
}
BattleViewAdapter::Ptr<G::AnimationController> BattleViewAdapter::PlayHitAnimation(
    const Ptr<G::AttackDamage>& damage) {
    GLIM_FORWARD_OR_PENDING(PlayHitAnimation(damage));
}
BattleViewAdapter::Ptr<G::AnimationController> BattleViewAdapter::PlayAttachBuffAnimation(
    const Ptr<G::AttachBuffAction>& action) {
    GLIM_FORWARD_OR_PENDING(PlayAttachBuffAnimation(action));
}
BattleViewAdapter::Ptr<G::AnimationController> BattleViewAdapter::PlayDetachBuffAnimation(
    const Ptr<G::DetachBuffAction>& action) {
    GLIM_FORWARD_OR_PENDING(PlayDetachBuffAnimation(action));
}
BattleViewAdapter::Ptr<G::AnimationController> BattleViewAdapter::PlayTriggerBuffAnimation(
    const Ptr<G::TriggerBuffAction>& action) {
    GLIM_FORWARD_OR_PENDING(PlayTriggerBuffAnimation(action));
}
BattleViewAdapter::Ptr<G::AnimationController> BattleViewAdapter::PlayDeadAnimation(const Ptr<Member>& member) {
    GLIM_FORWARD_OR_PENDING(PlayDeadAnimation(member));
}
#undef GLIM_FORWARD_OR_PENDING

// Written out because the return type is the attack controller, which the plain controller from
// Pending() cannot stand in for. The fallback is built from the same attack, so the core still
// receives an object of the type it expects.
BattleViewAdapter::Ptr<G::AttackAnimationController> BattleViewAdapter::PlayAttackAnimation(
    const Ptr<G::AttackAction>& attack) {
    if (Battle* b = Scene()) return b->PlayAttackAnimation(attack);
    return std::make_shared<G::AttackAnimationController>(attack);
}

// From here on the calls go to the board and not to the scene, so they depend on Board() alone.
BattleViewAdapter::Ptr<G::AnimationController> BattleViewAdapter::DoExchangeAnimation(const Ptr<G::Cell>& cell1,
                                                                                      const Ptr<G::Cell>& cell2) {
    if (BattlePuzzle* p = Board()) return p->DoExchangeAnimation(cell1, cell2);
    return Pending();
}
BattleViewAdapter::Ptr<G::DestroyAnimationController> BattleViewAdapter::DoDestroyCellAnimation(
    const Ptr<G::Cell>& cell) {
    if (BattlePuzzle* p = Board()) return p->DoDestroyCellAnimation(cell);
    // A destroy controller of its own type is needed here too, and unlike the attack one it takes
    // no arguments.
    return std::make_shared<G::DestroyAnimationController>();
}
BattleViewAdapter::Ptr<G::AnimationController> BattleViewAdapter::DoMoveCellAnimation(const Ptr<G::Cell>& cell) {
    if (BattlePuzzle* p = Board()) return p->DoMoveCellAnimation(cell);
    return Pending();
}
BattleViewAdapter::Ptr<G::AnimationController> BattleViewAdapter::DoRebuildAnimation() {
    if (BattlePuzzle* p = Board()) return p->DoRebuildAnimation();
    return Pending();
}
// This and the two methods after it return nothing the core could wait on, so without a board they
// are simply skipped.
void BattleViewAdapter::DoBurningAnimation(const Ptr<G::Cell>& cell) {
    if (BattlePuzzle* p = Board()) p->DoBurningAnimation(cell);
}
void BattleViewAdapter::DoShowCombo(const Ptr<G::DestroyGroup>& group, int32_t combo) {
    if (BattlePuzzle* p = Board()) p->DoShowCombo(group, combo);
}
void BattleViewAdapter::DoShowChain(const Ptr<G::Cell>& cell, int32_t chain) {
    if (BattlePuzzle* p = Board()) p->DoShowChain(cell, chain);
}
