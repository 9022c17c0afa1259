/*
 * Darkens the background, launches, takes aim and starts one Fly coroutine per target entry. Fly
 * waits for the flight, or just for the delay when there is none, then raises the hit, lets the
 * picture land and removes the shot. The background is brightened in RaiseCompleted, which the
 * empty volley goes through as well. An enemy listed twice gets two shots with their own delays.
 */
#include "client/battle/effects/shots/RandomShootEffect.h"

#include <vector>

#include "battle/actions/AttackAction.h"
#include "battle/units/Member.h"
#include "client/battle/effectlayer/BattleEffectLayer.h"
#include "client/battle/effectlayer/EffectUtility.h"
#include "client/battle/effects/EffectFactory.h"
#include "client/battle/units/BattleUnit.h"
#include "client/ui/animation/TweenAnimation.h"
#include "client/ui/pool/PoolManager.h"
#include "platform/engine/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TrailRenderer.h"

using namespace Platform;

namespace Zentro::Glimmark::Effects {

RandomShootEffect::ShootEffect::ShootEffect(std::shared_ptr<RandomShootEffect> effect, TweenAnimation* anim)
    : effect(std::move(effect)), anim(anim) {
    LocateStartPosition();
}

void RandomShootEffect::ShootEffect::LocateStartPosition() {
    TweenAnimation* shot = anim.Get();
    BattleEffectLayer* layer = EffectUtility::EffectLayer();
    if (!shot || !layer) return;
    Node& node = shot->GetNode();
    node.SetParent(&layer->GetNode(), true);
    node.SetLocalScale({1, 1, 1});
    node.SetLocalPosition({MuzzleX, MuzzleY, 0});
}

Tween RandomShootEffect::ShootEffect::MoveToTarget(BattleUnit& target, double delay,
                                                   const Model::Ptr<AttackAnimationController>&) {
    TweenAnimation* shot = anim.Get();
    BattleEffectLayer* layer = EffectUtility::EffectLayer();
    if (!shot || !layer) return {};
    // The target's place is fixed when the flight is made, before its delay has passed; later
    // movement is not followed.
    const Vec3 to = layer->PositionToEffectLayer(RectTransform::Of(target.GetNode()));
    return Tweens::LocalMove(shot->GetNode(), to, ShotSpeed).SetSpeedBased().SetEase(Ease::InQuad).SetDelay(delay);
}

void RandomShootEffect::ShootEffect::Land() {
    TweenAnimation* shot = anim.Get();
    if (!shot) return;
    Node& node = shot->GetNode();
    // Only the picture is switched off, not the node, which has to stay while the trail fades.
    if (auto* image = node.GetComponentInChildren<Image>(true)) image->SetEnabled(false);
    // With a trail the node removes itself after the fade; without one nothing would, so it goes
    // back to the pool at once.
    if (auto* trail = node.GetComponentInChildren<TrailRenderer>(true))
        trail->autodestruct = true;
    else
        PoolManager::Pool().Destroy(Ref<Node>(node));
}

// Overridden so that every completion of this effect undoes the DoDarkBackground of DoPlayToEnemy,
// whether shots flew or not.
void RandomShootEffect::RaiseCompleted() {
    ShotVolleyEffect::RaiseCompleted();
    DoLightBackground();
}

void RandomShootEffect::PlayToEnemy() { Start(DoPlayToEnemy(Self())); }

Routine RandomShootEffect::DoPlayToEnemy(Keep) {
    DoDarkBackground();
    co_await DoLaunchAnimation();
    const std::vector<Model::Ptr<Member>> members = TakeAim();
    // No shots means no RemoveShot calls, so the attack is completed here.
    if (members.empty()) {
        RaiseCompleted();
        co_return;
    }
    auto self = std::static_pointer_cast<RandomShootEffect>(Self());
    for (size_t i = 0; i < members.size(); ++i) {
        // No picture for a target without a unit: it is struck at the shot's departure.
        TweenAnimation* anim = GetUnit(members[i].get()) ? EffectFactory::CreateAnimation(ShotTemplate) : nullptr;
        // Land switched the image off in the shot's last use, so a pooled shot would fly unseen
        // without this.
        if (anim)
            if (auto* image = anim->GetNode().GetComponentInChildren<Image>(true)) image->SetEnabled(true);
        Start(Fly(Self(), ShootEffect(self, anim), members[i], static_cast<double>(i) * ShotInterval));
    }
}

Routine RandomShootEffect::Fly(Keep, ShootEffect shot, Model::Ptr<Member> member, double delay) {
    BattleUnit* unit = GetUnit(member.get());
    // An empty Tween covers both a missing unit and a missing picture. The third entry (i = 2)
    // then strikes after 2 * ShotInterval, the moment its shot would have left.
    Tween flight = unit ? shot.MoveToTarget(*unit, delay, Controller()) : Tween{};
    if (flight) {
        Platform::WaitUntil arrived = WaitFor(flight);
        co_await arrived;
    } else {
        co_await WaitSeconds{delay};
    }
    // RemoveShot stays last: it may complete the attack, and this member's hit has to be raised
    // before that.
    Controller()->RaiseHit(member, 0);
    shot.Land();
    RemoveShot();
}

}  // namespace Zentro::Glimmark::Effects
