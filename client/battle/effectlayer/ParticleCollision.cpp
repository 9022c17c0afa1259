/*
 * Gathers a particle system's collisions in batch_ as they happen and raises them as CollisionHit
 * events in OnAfterFrame. Disabling the component drops what is still waiting.
 */
#include "client/battle/effectlayer/ParticleCollision.h"

using namespace Platform;

void ParticleCollision::OnEnabled() {
    Platform::ParticleSystem* system = ParticleSystem.Get();
    // The listener outlives a disable, so subscribed_ stays set; a second listener would batch
    // each collision twice.
    if (!system || subscribed_) return;
    Ref<ParticleCollision> self(this);
    system->onParticleCollision.AddListener([self](const ParticleCollisionEvent& e) {
        ParticleCollision* receiver = self.Get();
        // Collected only while someone listens; a collision with another object is not ours.
        if (!receiver || !receiver->CollisionHit.HasSubscribers()) return;
        Collider2D* collider = e.collider.Get();
        // A collision without a collider passes this filter and later stops the batch: 2, 3, none,
        // 5 reports 2 and 3.
        if (collider && &collider->GetNode() != &receiver->GetNode()) return;
        receiver->batch_.push_back(e);
    });
    subscribed_ = true;
}

void ParticleCollision::OnDisabled() { batch_.clear(); }

void ParticleCollision::OnAfterFrame() {
    if (batch_.empty()) return;
    std::vector<ParticleCollisionEvent> events;
    // Emptied before raising, so a handler that causes collisions or disables this component can't
    // alter the list being walked.
    events.swap(batch_);
    for (const ParticleCollisionEvent& e : events) {
        if (!e.collider) break;
        CollisionHit.Raise(*this, TEventArgs<ParticleCollisionEvent>(e));
    }
}
