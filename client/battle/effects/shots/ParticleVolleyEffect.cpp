/*
 * Starts the particle volley, answers its collisions while it flies, and strikes all targets once
 * it is over. Collisions are pictures only: they show the mask, an impact and a shake, while the
 * hits come from DoPlayToEnemy. That coroutine waits for the particles to die out or for the
 * deadline, whichever is first, then raises hits and completion and restores the background and
 * the mask.
 */
#include "client/battle/effects/shots/ParticleVolleyEffect.h"

#include "client/battle/effectlayer/BattleEffectLayer.h"
#include "client/battle/effectlayer/EffectUtility.h"
#include "client/battle/effectlayer/ParticleAutoDestroy.h"
#include "client/battle/scene/Battle.h"
#include "client/ui/animation/TweenAnimation.h"
#include "client/ui/animation/TweenExtentions.h"
#include "client/ui/pool/PoolManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"

using namespace Platform;

namespace Zentro::Glimmark::Effects {

namespace {

double SceneTime() {
    Battle* battle = Battle::Current();
    return battle ? battle->GetNode().GetEngine().Time().Time() : 0;
}

}  // namespace

void ParticleVolleyEffect::PlayToEnemy() { Start(DoPlayToEnemy(Self())); }

Routine ParticleVolleyEffect::DoPlayToEnemy(Keep keep) {
    DoDarkBackground();
    co_await DoLaunchAnimation();
    EffectUtility::PlaySound(names_.sound, 0);
    TweenAnimation* volley = TakeAt(names_.volley, VolleyX, VolleyY);
    ParticleAutoDestroy* autoDestroy = nullptr;
    // Declared outside the block so that the subscription lasts through the wait below; leaving
    // the block would otherwise end it.
    Event<ParticleCollision&, const TEventArgs<ParticleCollisionEvent>&>::Scoped collisions;
    if (volley) {
        Node& node = volley->GetNode();
        autoDestroy = node.GetComponentInChildren<ParticleAutoDestroy>(true);
        ParticleSystem* particles = node.GetComponentInChildren<ParticleSystem>(true);
        // Both parts are needed: the emitter to show anything, the other to tell when it has
        // ended.
        if (autoDestroy && particles) {
            // A pooled volley plays each use from the start.
            TweenExtentions::PlayEmitter(*particles);
            if (ParticleCollision* receiver = node.GetComponentInChildren<ParticleCollision>(true)) {
                auto self = std::static_pointer_cast<ParticleVolleyEffect>(keep);
                collisions = {receiver->CollisionHit,
                              [self](ParticleCollision& sender, const TEventArgs<ParticleCollisionEvent>& e) {
                                  self->Collision_CollisionHit(sender, e);
                              }};
            }
        } else {
            // Nothing would end or hand back a volley without its particles: no picture.
            autoDestroy = nullptr;
            PoolManager::Pool().Destroy(Ref<Node>(node));
        }
    }
    // This also guards volley, whose node has gone back to the pool when autoDestroy was cleared
    // above.
    if (autoDestroy) {
        const Ref<Node> handle(volley->GetNode());
        RoutineHandle died = autoDestroy->WaitForCompletion();
        // Counted in scene time: a volley begun at 42 s is given up at 52 s.
        const double deadline = SceneTime() + MostSeconds;
        Platform::WaitUntil over{[died, deadline] { return !died.IsRunning() || SceneTime() >= deadline; }};
        co_await over;
        // Taken as over: handed back as if its particles had died out.
        died.Stop();
        // The volley may already have gone back by itself when its particles died, so it is
        // returned only if the node is alive and still in use; otherwise it would be returned
        // twice.
        if (handle.Alive() && PoolManager::Pool().IsInUse(*handle.Get())) PoolManager::Pool().Destroy(handle);
    } else {
        co_await NextFrame{};
    }
    // Hits come before completion, so the damage is out when the attack counts as finished.
    RaiseHitAll();
    RaiseCompleted();
    DoLightBackground();
    // Each collision shows the mask and none hides it, so it is hidden once here.
    if (BattleEffectLayer* layer = EffectUtility::EffectLayer()) layer->HideEnemyBeatenMask();
    collisions = {};
}

void ParticleVolleyEffect::Collision_CollisionHit(ParticleCollision&,
                                                  const TEventArgs<ParticleCollisionEvent>& e) {
    BattleEffectLayer* layer = EffectUtility::EffectLayer();
    if (!layer) return;
    layer->ShowEnemyBeatenMask();
    if (TweenAnimation* impact = TakeOnLayer(names_.impact)) {
        Node& node = impact->GetNode();
        node.SetLocalScale({1, 1, 1});
        // Only x and y of the collision point are used; z is set to 0.
        node.SetPosition({e.Data.intersection.x, e.Data.intersection.y, 0});
        impact->Play();
    }
    DoShakeEnemyField(ImpactShake);
}

}  // namespace Zentro::Glimmark::Effects
