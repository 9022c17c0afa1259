/*
 * Carries out member actions one call at a time and reports when the last animation they started
 * is over. Execute applies the action's effect, asks the card view for an animation and puts an
 * unfinished one on the waiting list. Attacks differ: their damage is dealt later, on each Hit of
 * the animation, and hit animations join the same list. When the list runs empty, Completing is
 * raised, whose handlers may execute further actions; only if the list is still empty afterwards
 * does Completed follow, and the executor then takes no more actions.
 */
#include "battle/actions/ActionExecutor.h"

#include <algorithm>

#include "battle/AttackAnimationController.h"
#include "battle/IBattleHandler.h"
#include "battle/ICardRenderer.h"
#include "battle/LogHelper.h"
#include "battle/actions/AttachBuffAction.h"
#include "battle/actions/AttackAction.h"
#include "battle/actions/DetachBuffAction.h"
#include "battle/actions/TriggerBuffAction.h"
#include "battle/buffs/Buff.h"
#include "battle/buffs/BuffInfo.h"
#include "battle/director/Director.h"
#include "battle/spells/Spell.h"
#include "battle/units/AttackDamage.h"
#include "battle/units/BuffDamage.h"
#include "battle/units/Member.h"
#include "battle/units/MonsterInfo.h"

namespace Zentro::Glimmark {

namespace {

// The card view of the current battle; null without one (then nothing is animated).
Model::Ptr<ICardRenderer> CardRenderer() {
    auto director = Director::Current();
    if (!director || !director->Handler()) return nullptr;
    return director->Handler()->CardRenderer();
}

std::string MonsterName(const Member* member) {
    return member && member->Monster() ? member->Monster()->Name() : std::string();
}

}  // namespace

ActionExecutor::ActionExecutor(Member* owner) : owner_(owner) {}

void ActionExecutor::Execute(const Model::Ptr<MemberAction>& action) {
    // A null action is dropped without raising Completing, unlike an action that merely has no
    // animation.
    if (!action) return;
    if (hasCompleted_) {
        LogHelper::Warning(CompletedWarning);
        return;
    }
    auto renderer = CardRenderer();
    // Stays null when nothing is animated; the step then completes within this call unless earlier
    // animations are still running.
    Model::Ptr<AnimationController> controller;
    switch (action->Action()) {
        case ActionType::Attack: {
            auto attack = std::static_pointer_cast<AttackAction>(action);
            Member* actor = attack->Actor();
            // A dead actor does not act: beginning and ending an attack would make it wait again.
            if (!actor || actor->IsDead() || !attack->SpellInfo()) break;
            // The turn's owner steps forward once, whoever's attacks join its turn.
            if (renderer && controllers_.empty())
                renderer->PlayActionAnimation((owner_ ? owner_ : actor)->SharedFromThis());
            BeginAttack(attack, controller);
            break;
        }
        case ActionType::AttachBuff: {
            auto attach = std::static_pointer_cast<AttachBuffAction>(action);
            Member* target = attach->Target();
            // Requested before the buff is attached. The controller is waited for even if the
            // checks below skip the attaching.
            if (renderer) controller = renderer->PlayAttachBuffAnimation(attach);
            if (!target || !attach->Buff()) break;
            target->AttachBuff(attach);
            // Looked up again because the member may not hold the buff after the call; the log
            // then shows 0 rounds.
            auto held = target->GetBuff(attach->Buff());
            LogHelper::Debug("{0} <= {1}({2})", MonsterName(target), attach->Buff()->Name(),
                             held ? held->RoundsRemain() : 0);
            break;
        }
        case ActionType::DetachBuff: {
            auto detach = std::static_pointer_cast<DetachBuffAction>(action);
            Member* target = detach->Target();
            if (renderer) controller = renderer->PlayDetachBuffAnimation(detach);
            if (!target || !detach->Buff()) break;
            target->ClearBuff(detach->Buff());
            LogHelper::Debug("{0} => {1}", MonsterName(target), detach->Buff()->Name());
            break;
        }
        case ActionType::TriggerBuff: {
            auto trigger = std::static_pointer_cast<TriggerBuffAction>(action);
            if (renderer) controller = renderer->PlayTriggerBuffAnimation(trigger);
            if (Member* target = trigger->Target(); target && trigger->Damage()) target->TakeDamage(trigger->Damage());
            break;
        }
        // Only refreshes the view and leaves no controller, so it never delays completion.
        case ActionType::Wait:
            if (renderer && action->Actor()) renderer->UpdateWaitRound(action->Actor()->SharedFromThis());
            break;
        default: break;
    }
    // A controller that already completed will not report again: nothing to wait for.
    if (controller && !controller->IsCompleted())
        Add(controller);
    else if (controllers_.empty())
        OnCompleted();
}

void ActionExecutor::BeginAttack(const Model::Ptr<AttackAction>& attack, Model::Ptr<AnimationController>& controller) {
    // Not null here: Execute has checked the actor and the spell info.
    Member* actor = attack->Actor();
    actor->BeginAttack(attack->SpellInfo());
    auto renderer = CardRenderer();
    Model::Ptr<AttackAnimationController> animation = renderer ? renderer->PlayAttackAnimation(attack) : nullptr;
    // No later Completed would end this attack, so it is ended at once. Damage comes only through
    // Hit, so none is dealt on this path.
    if (!animation || animation->IsCompleted()) {
        actor->EndAttack(attack);
        return;
    }
    // Both handlers run before the executor's own Completed handler (subscribed by Add after them),
    // which also keeps the executor alive until then.
    auto hitId = std::make_shared<Model::SubscriptionId>(0);
    *hitId = animation->Hit.Subscribe(
        [this, attack](const AttackAnimationController&, const AnimationHitEventArgs& e) { OnHit(attack, e); });
    // A plain pointer, because a shared one stored in the controller's own handler would keep the
    // controller alive for good. It is valid whenever the handler runs, as the controller itself
    // is raising the event.
    AttackAnimationController* raw = animation.get();
    animation->Completed().Subscribe([attack, hitId, raw](const AnimationController&) {
        // The Hit handler holds a bare pointer to the executor, which may be gone once the
        // animation is over, so it must not outlive this point.
        raw->Hit.Unsubscribe(*hitId);
        Member* actor = attack->Actor();
        // An actor that died during its attack stays dead.
        if (actor && !actor->IsDead()) actor->EndAttack(attack);
    });
    controller = animation;
}

void ActionExecutor::OnHit(const Model::Ptr<AttackAction>& attack, const AnimationHitEventArgs& e) {
    // After a cancel, hits change nothing any more, but the animation's end still ends the attack.
    if (isCanceled_) return;
    Member* actor = attack->Actor();
    Member* target = e.Target().get();
    auto spell = attack->Spell();
    if (!actor || !target || !spell) return;
    auto director = Director::Current();
    // The score belongs to the actor's team; without a director or a team the spell gets null.
    Model::Ptr<IDestroyScore> score = director && actor->Team() ? director->GetDestroyScore(*actor->Team()) : nullptr;
    auto damage = spell->GetDamage(attack, target, e.Hit(), score.get());
    if (!damage) return;
    target->TakeDamage(damage);
    // A miss still goes through TakeDamage and gets its hit animation; only the actor's
    // notification is left out. That notification comes after the damage, so its listeners see the
    // target already hit.
    if (!damage->IsMiss()) actor->NotifyHitTarget(damage);
    if (auto renderer = CardRenderer()) {
        auto hit = renderer->PlayHitAnimation(damage);
        // The attack's own controller is normally still listed here, so a hit animation that
        // outlasts the attack delays completion until it ends too.
        if (hit && !hit->IsCompleted()) Add(hit);
    }
}

void ActionExecutor::Add(const Model::Ptr<AnimationController>& controller) {
    if (!controller) return;
    controllers_.push_back(controller);
    // The view holds the controller, the controller this handler, the handler the executor: an
    // executor nobody keeps lives until its last animation is done.
    auto self = weak_from_this().lock();
    controller->Completed().Subscribe([this, self](const AnimationController& done) { Remove(done); });
}

void ActionExecutor::Remove(const AnimationController& controller) {
    auto it = std::find_if(controllers_.begin(), controllers_.end(),
                           [&](const std::weak_ptr<AnimationController>& c) { return c.lock().get() == &controller; });
    // A controller that is not listed is ignored, so a repeated report cannot complete the step
    // twice.
    if (it == controllers_.end()) return;
    controllers_.erase(it);
    if (controllers_.empty()) OnCompleted();
}

void ActionExecutor::OnCompleted() {
    // A Completing handler may execute an action without animation, which leads back here with an
    // empty list. The nested call returns, and the outer one checks the list after the raise.
    if (completingStep_) return;
    completingStep_ = true;
    // A handler may release the last outside reference; this one keeps the executor alive to the
    // end of the method. It is null if no shared pointer owns the executor.
    auto keep = weak_from_this().lock();
    Completing().Raise(*this);
    if (controllers_.empty()) {
        // Marked first, so nothing joins an executor whose Completed handlers already run.
        hasCompleted_ = true;
        Completed().Raise(*this);
    } else {
        // A handler added an animation, so the flag is cleared and the end of that animation can
        // raise Completing again. After Completed the flag stays set, so neither event is raised
        // from here again.
        completingStep_ = false;
    }
}

}  // namespace Zentro::Glimmark
