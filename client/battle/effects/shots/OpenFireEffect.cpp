/*
 * Launches, takes aim, then gives each member a ShootEffect whose coroutine flies it, raises the
 * hit and tells the volley that one shot is done. The routines overlap, each delayed by its index
 * times ShotInterval. They share the volley through a shared_ptr, so it lives until the last of
 * them ends.
 */
#include "client/battle/effects/shots/OpenFireEffect.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "battle/actions/AttackAction.h"
#include "battle/units/Member.h"
#include "client/battle/effectlayer/BattleEffectLayer.h"
#include "client/battle/effectlayer/EffectUtility.h"
#include "client/battle/effects/EffectFactory.h"
#include "client/battle/units/BattleUnit.h"
#include "client/ui/animation/FrameAnimation.h"
#include "platform/engine/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

namespace Zentro::Glimmark::Effects {

OpenFireEffect::ShootEffect::ShootEffect(std::shared_ptr<OpenFireEffect> parent, TweenAnimation* anim,
                                         BattleUnit* target, Model::Ptr<Member> member)
    : parent(std::move(parent)), anim(anim), target(target), member(std::move(member)) {
    LocateStartPosition();
}

void OpenFireEffect::ShootEffect::LocateStartPosition() {
    TweenAnimation* shot = anim.Get();
    BattleEffectLayer* layer = EffectUtility::EffectLayer();
    if (!shot || !target || !layer) return;
    // A pooled shell shows its last burst frame from the use before.
    if (auto* frames = dynamic_cast<FrameAnimation*>(shot)) frames->Reset();
    Node& node = shot->GetNode();
    node.SetParent(&layer->GetNode(), true);
    node.SetLocalScale({1, 1, 1});
    node.SetLocalPosition({MuzzleX, MuzzleY, 0});
    // Taken once, in the same layer coordinates as the muzzle; a target that moves later is not
    // followed.
    targetPosition = layer->PositionToEffectLayer(RectTransform::Of(target->GetNode()));
    const float degrees =
        std::atan2(targetPosition.y - MuzzleY, targetPosition.x - MuzzleX) * 180 / std::numbers::pi_v<float>;
    // The picture points downwards when unturned, hence the 90. A target straight below the muzzle
    // gives atan2 = -90 degrees and a turn of 0; one straight to the right gives 0 and a turn of
    // 90.
    node.SetLocalEulerAngles({0, 0, degrees + 90});
}

RoutineHandle OpenFireEffect::ShootEffect::MoveToTarget(double delay,
                                                        Model::Ptr<AttackAnimationController> controller) {
    return Start(DoMoveToTarget(*this, delay, std::move(controller)));
}

// The shot is taken by value: the one in DoPlayToEnemy's loop dies with its iteration, while this
// copy lives in the coroutine frame until the strike.
Routine OpenFireEffect::ShootEffect::DoMoveToTarget(ShootEffect shot, double delay,
                                                    Model::Ptr<AttackAnimationController> controller) {
    TweenAnimation* anim = shot.target ? shot.anim.Get() : nullptr;
    if (!anim) {
        co_await WaitSeconds{delay};
    } else {
        // Killed with its picture if that goes mid-flight: the shot then strikes on the spot.
        Tween flight = Tweens::LocalMove(anim->GetNode(), shot.targetPosition, ShotSpeed)
                           .SetSpeedBased()
                           .SetEase(Ease::InQuad)
                           .SetDelay(delay);
        Platform::WaitUntil arrived = WaitFor(flight);
        co_await arrived;
    }
    // The hit goes out before RemoveShot, because the last shot removed completes the attack. The
    // picture is asked for again, as it may have gone during the flight.
    controller->RaiseHit(shot.member, 0);
    if (TweenAnimation* picture = shot.anim.Get()) picture->Play();
    shot.parent->RemoveShot();
}

void OpenFireEffect::PlayToEnemy() { Start(DoPlayToEnemy(Self())); }

Routine OpenFireEffect::DoPlayToEnemy(Keep) {
    // No dark background here, so no light one at the end.
    co_await DoLaunchAnimation();
    const std::vector<Model::Ptr<Member>> members = TakeAim();
    // Without members no shot would ever call RemoveShot, so completion is raised here.
    if (members.empty()) {
        RaiseCompleted();
        co_return;
    }
    auto self = std::static_pointer_cast<OpenFireEffect>(Self());
    for (size_t i = 0; i < members.size(); ++i) {
        BattleUnit* unit = GetUnit(members[i].get());
        TweenAnimation* anim = unit ? EffectFactory::CreateAnimation(ShotTemplate) : nullptr;
        ShootEffect shot(self, anim, unit, members[i]);
        shot.MoveToTarget(static_cast<double>(i) * ShotInterval, Controller());
    }
}

}  // namespace Zentro::Glimmark::Effects
