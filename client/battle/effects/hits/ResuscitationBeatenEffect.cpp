/*
 * Places the same glow in two ways, then lets one coroutine play it, wait for its tween and show
 * the damage. An ally's glow lies on the effect layer at a world position, an enemy's becomes a
 * child of the unit. The coroutine is started even when the unit or the glow is missing.
 */
#include "client/battle/effects/hits/ResuscitationBeatenEffect.h"

#include "battle/units/AttackDamage.h"
#include "client/battle/effects/EffectFactory.h"
#include "client/battle/units/BattleUnit.h"
#include "client/ui/animation/TweenAnimation.h"
#include "platform/engine/Node.h"
#include "platform/ui/Image.h"

using namespace Platform;

namespace Zentro::Glimmark::Effects {

namespace {

constexpr const char* Glow = "Resuscitation2";

}  // namespace

void ResuscitationBeatenEffect::PlayAllyBeaten() {
    BattleUnit* unit = GetUnit(Damage()->Target());
    TweenAnimation* glow = unit ? TakeOnLayer(Glow) : nullptr;
    if (glow) {
        // A unit without a border image lends its own node as the anchor.
        const Node& border = unit->BorderImage ? unit->BorderImage->GetNode() : unit->GetNode();
        const Vec3 at = border.Position();
        // World coordinates: a border at y = 2 puts the glow at y = 2.13.
        glow->GetNode().SetPosition({at.x, at.y + HeroRise, 0});
        glow->GetNode().SetLocalScale({1, 1, 1});
    }
    Start(Routine(Self(), glow));
}

void ResuscitationBeatenEffect::PlayEnemyBeaten() {
    BattleUnit* unit = GetUnit(Damage()->Target());
    TweenAnimation* glow = unit ? EffectFactory::CreateAnimation(Glow) : nullptr;
    if (glow) {
        Node& node = glow->GetNode();
        node.SetParent(&unit->GetNode(), false);
        node.SetLocalPosition({0, 0, 0});
        node.SetLocalScale({1, 1, 1});
    }
    Start(Routine(Self(), glow));
}

// The glow returns itself to the pool when its animation ends.
Platform::Routine ResuscitationBeatenEffect::Routine(Keep, Ref<TweenAnimation> glow) {
    Tween played = glow ? glow->Play() : Tween{};
    Platform::WaitUntil ended = WaitFor(played);
    co_await ended;
    ShowDamage();
}

}  // namespace Zentro::Glimmark::Effects
