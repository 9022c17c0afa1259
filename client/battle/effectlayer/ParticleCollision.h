#pragma once
// Reports the collisions of a particle system with this object as events, in the order the
// system reported them; a collision without a collider ends the reporting of its batch.
#include <vector>

#include "client/ui/popview/TEventArgs.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ParticleSystem.h"

class ParticleCollision : public Platform::Component {
    GLIM_COMPONENT(ParticleCollision)

public:
    ParticleCollision() = default;
    // Listeners belong to the object they were added on: a copy starts without any.
    ParticleCollision(const ParticleCollision& o) : Component(o), ParticleSystem(o.ParticleSystem) {}

    Platform::Ref<Platform::ParticleSystem> ParticleSystem;
    Platform::Event<ParticleCollision&, const TEventArgs<Platform::ParticleCollisionEvent>&> CollisionHit;

    void RemapRefs(const Platform::CloneMap& m) override { m.Remap(ParticleSystem); }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnAfterFrame() override;

private:
    std::vector<Platform::ParticleCollisionEvent> batch_;
    bool subscribed_ = false;
};
