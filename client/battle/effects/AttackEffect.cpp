/*
 * Routes an attack to the handler for its actor's side and passes impacts and the completion on to
 * the controller. Play first deals with an attack that has nothing to hit, then picks PlayToEnemy
 * or PlayToAlly; subclasses raise impacts through RaiseHit or RaiseHitAll and the end through
 * RaiseCompleted. The controller is fetched through the virtual Controller(), so a subclass that
 * swaps it redirects later raises too.
 */
#include "client/battle/effects/AttackEffect.h"

#include "battle/actions/AttackAction.h"
#include "battle/spells/Targets.h"
#include "battle/units/Member.h"
#include "battle/units/Team.h"
#include "client/battle/effects/EnemyEffect.h"

namespace Zentro::Glimmark::Effects {

namespace {

// Takes the controller by value, so the coroutine frame owns it across the wait even if the effect
// is given another.
Platform::Routine CompleteNextFrame(Model::Ptr<AttackAnimationController> controller) {
    co_await Platform::NextFrame{};
    controller->RaiseCompleted();
}

bool HasTargets(AttackAction& attack) {
    const Model::Ptr<Targets>& targets = attack.Targets();
    return targets && !targets->TargetList().empty();
}

}  // namespace

const Model::Ptr<AttackAction>& AttackEffect::Attack() const { return Controller()->Attack(); }

void AttackEffect::Play() {
    if (CompleteIfNoTargets()) return;
    // Attack() is not null here, since CompleteIfNoTargets returns true for a missing attack. An
    // actor that is null or has no team takes the enemy's path.
    const Member* actor = Attack()->Actor();
    const Team* team = actor ? actor->Team() : nullptr;
    if (team && team->Side() == Side::Ally)
        PlayToEnemy();
    else
        PlayToAlly();
}

// Entries that are null or have no member are skipped.
void AttackEffect::RaiseHitAll() {
    const Model::Ptr<Targets>& targets = Attack()->Targets();
    if (!targets) return;
    // A copy: a hit may change the list it came from.
    const std::vector<Model::Ptr<Target>> list = targets->TargetList();
    for (const Model::Ptr<Target>& target : list)
        if (target && target->Member()) Controller()->RaiseHit(target->Member()->SharedFromThis(), 0);
}

void AttackEffect::RaiseCompleted() {
    // Held while it raises: a listener may hand this effect another controller (the scene's one
    // default attack does), which would free this one inside its own raise.
    const Model::Ptr<AttackAnimationController> controller = Controller();
    controller->RaiseCompleted();
}

void AttackEffect::PlayToAlly() { std::make_shared<EnemyEffect>(Controller())->Play(); }

bool AttackEffect::CompleteIfNoTargets() {
    const Model::Ptr<AttackAction>& attack = Attack();
    if (attack && HasTargets(*attack)) return false;
    Start(CompleteNextFrame(Controller()));
    return true;
}

Member* AttackEffect::FirstTarget() const {
    const Model::Ptr<AttackAction>& attack = Attack();
    if (!attack || !HasTargets(*attack)) return nullptr;
    const Model::Ptr<Targets>& targets = attack->Targets();
    const Model::Ptr<Target>& first = targets->TargetList().front();
    return first ? first->Member() : nullptr;
}

void AttackEffect::RaiseHit(Member* member, int32_t hit) {
    if (member) Controller()->RaiseHit(member->SharedFromThis(), hit);
}

}  // namespace Zentro::Glimmark::Effects
