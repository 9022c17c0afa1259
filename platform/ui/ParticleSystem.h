#pragma once
// Particles in world space: emitted at a rate while playing (and in bursts on Play), moving with
// their speed and gravity, living their lifetime; optionally colliding with the running 2D
// colliders, which raises onParticleCollision with the intersection point and the collider and
// ends the particle. Random numbers come from a seed, so a run repeats exactly.
#include <random>
#include <vector>

#include "platform/engine/ComponentEvent.h"
#include "platform/media/Sprite.h"
#include "platform/ui/Collider2D.h"
#include "platform/ui/Renderer.h"

namespace Platform {

struct ParticleCollisionEvent {
    Vec3 intersection;
    Ref<Collider2D> collider;
};

class ParticleSystem : public Renderer {
    GLIM_COMPONENT(ParticleSystem)

public:
    struct Main {
        float duration = 5;
        bool loop = true;
        float startLifetime = 1;
        float startSpeed = 1;    // world units per second
        float startSize = 0.1f;  // world units
        Color startColor{1, 1, 1, 1};
        float gravityModifier = 0;
        int maxParticles = 100;
        bool playOnAwake = true;
    } main;
    struct Emission {
        bool enabled = true;
        float rateOverTime = 10;
        int burstCount = 0;  // particles emitted at once on Play
    } emission;
    struct Collision {
        bool enabled = false;
    } collision;
    float shapeAngle = 360;  // degrees around up in which particles leave
    uint32_t randomSeed = 1;
    SpritePtr sprite;
    ComponentEvent<const ParticleCollisionEvent&> onParticleCollision;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Restart(bool withChildren = true);
    bool isPlaying() const { return playing_; }
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void Render(DrawContext& ctx) override;
    void RemapRefs(const CloneMap& m) override { onParticleCollision.Remap(m); }

    // Advances by dt seconds (the frame does it with the scaled frame time).
    void Simulate(float dt);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    template <class F>
    void ForTree(bool withChildren, F&& f);
    void Emit(int count);

    struct Particle {
        Vec3 position, velocity;
        float age, lifetime, size;
    };
    std::vector<Particle> particles_;
    std::minstd_rand random_;
    bool playing_ = false;
    float time_ = 0, emitCarry_ = 0;
};

}  // namespace Platform
