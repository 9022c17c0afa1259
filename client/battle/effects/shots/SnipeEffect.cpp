/*
 * Runs the player's cast as one coroutine: darken, rune, sights closing in, pulse, then hits,
 * completion and brightening. The sights are only decoration: with no unit or no sight the same
 * waits pass, so the hits keep their moment.
 */
#include "client/battle/effects/shots/SnipeEffect.h"

#include "client/battle/effectlayer/EffectUtility.h"
#include "client/battle/units/BattleUnit.h"
#include "client/ui/animation/TweenAnimation.h"
#include "client/ui/pool/PoolManager.h"
#include "platform/engine/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

namespace Zentro::Glimmark::Effects {

namespace {

// One axis of the node's world position (0: x, 1: y) to `to`.
Tween WorldAxis(Node& node, int axis, float to, double duration) {
    Node* n = &node;
    auto at = [axis](Vec3& p) -> float& { return axis == 0 ? p.x : p.y; };
    return Tweens::To<float>([n, at] {
                                 Vec3 p = n->Position();
                                 return at(p);
                             },
                             [n, at](float v) {
                                 // Reads the position afresh and changes one component, so
                                 // movement on the other axis is kept.
                                 Vec3 p = n->Position();
                                 at(p) = v;
                                 n->SetPosition(p);
                             },
                             to, duration)
        .SetTarget(node);
}

}  // namespace

void SnipeEffect::PlayToEnemy() { Start(DoPlayToEnemy(Self())); }

// The Keep argument holds the effect alive across the waits, even when the caller drops it.
Routine SnipeEffect::DoPlayToEnemy(Keep) {
    DoDarkBackground();
    co_await DoRuneAnimation();
    EffectUtility::PlaySound(Sound, 0);
    BattleUnit* unit = GetUnit(FirstTarget());
    // The sights, placed at the unit and moved apart, then closing in on it.
    Tween meet;
    Ref<TweenAnimation> sights[2];
    if (unit) {
        const Vec3 at = unit->GetNode().Position();
        const char* keys[2] = {LeftSight, RightSight};
        for (int s = 0; s < 2; ++s) {
            TweenAnimation* sight = TakeAtUnit(keys[s], unit);
            sights[s] = sight;
            if (!sight) continue;
            Node& node = sight->GetNode();
            RectTransform& rt = RectTransform::Of(node);
            const Vec2 p = rt.anchoredPosition();
            // The offset is in anchored units, while the tween back runs in world units to the
            // unit's x taken above.
            rt.anchoredPosition({p.x + (s == 0 ? -SightOffset : SightOffset), p.y});
            Tween converge = WorldAxis(node, 0, at.x, ConvergeSeconds);
            // Both sights take equally long, so waiting for the right one is enough.
            if (s == 1) meet = converge;
        }
    }
    if (meet) {
        Platform::WaitUntil met = WaitFor(meet);
        co_await met;
    } else {
        // Without a unit or the right sight, the same 0.5 s passes.
        co_await WaitSeconds{ConvergeSeconds};
    }
    for (const Ref<TweenAnimation>& sight : sights) {
        // A sight may have been destroyed during the wait.
        if (!sight.Alive()) continue;
        Node& node = sight->GetNode();
        Ref<Node> handle(node);
        // Two yoyo loops take 0.12 s out and 0.12 s back, so the hits below fall at the peak and
        // the sight returns to the pool about 0.12 s after them.
        Tweens::Scale(node, {PulseScale, PulseScale, 1}, PulseSeconds)
            .SetLoops(2, LoopType::Yoyo)
            .OnComplete([handle] { PoolManager::Pool().Destroy(handle); });
        WorldAxis(node, 1, node.Position().y + PulseRise, PulseSeconds).SetLoops(2, LoopType::Yoyo);
    }
    co_await WaitSeconds{PulseSeconds};
    RaiseHitAll();
    RaiseCompleted();
    DoLightBackground();
}

}  // namespace Zentro::Glimmark::Effects
