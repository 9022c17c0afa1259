/*
 * Steps and draws particles kept in one unordered list. Each frame Simulate advances the clock,
 * emits what the rate has earned, moves the particles, drops those that aged out or hit a
 * collider, and then raises the collision events; Render draws what is left. Emission by rate
 * needs playing_, while movement goes on after a stop until the list is empty.
 */
#include "platform/ui/ParticleSystem.h"

#include <cmath>
#include <numbers>

#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"

namespace Platform {

template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* p : GetNode().GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::OnFrame() { Simulate(GetEngine().Time().DeltaTime()); }

void ParticleSystem::OnCreate() {
    random_.seed(randomSeed);
    // A negative cap cast to size_t would ask for a huge reserve, so it counts as 0.
    particles_.reserve(static_cast<size_t>(std::max(main.maxParticles, 0)));
    // Not the children: each follows its own playOnAwake.
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) {
        // A running system keeps its clock and gets no second burst.
        if (p.playing_) return;
        p.playing_ = true;
        p.time_ = 0;
        p.emitCarry_ = 0;
        if (p.emission.enabled) p.Emit(p.emission.burstCount);
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) { p.playing_ = false; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

// Stop comes first because Play skips a playing system; the seed is reset before Play because the
// burst already draws from it.
void ParticleSystem::Restart(bool withChildren) {
    Stop(withChildren);
    Clear(withChildren);
    ForTree(withChildren, [](ParticleSystem& p) { p.random_.seed(p.randomSeed); });
    Play(withChildren);
}

// Walks the tree by itself, as ForTree is not const and cannot stop early.
bool ParticleSystem::IsAlive(bool withChildren) const {
    auto alive = [](const ParticleSystem& p) { return p.playing_ || !p.particles_.empty(); };
    if (!withChildren) return alive(*this);
    for (const ParticleSystem* p : GetNode().GetComponentsInChildren<ParticleSystem>(true))
        if (alive(*p)) return true;
    return false;
}

void ParticleSystem::Emit(int count) {
    std::uniform_real_distribution<float> unit(0, 1);
    const Vec3 origin = GetNode().Position();
    // Particles beyond the cap are dropped, not owed.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < main.maxParticles; ++i) {
        // A shapeAngle of 60 gives angles from 60 to 120 degrees; 0 gives 90, straight up.
        const float a = (90 + (unit(random_) - 0.5f) * shapeAngle) * std::numbers::pi_v<float> / 180;
        const Vec3 v{std::cos(a) * main.startSpeed, std::sin(a) * main.startSpeed, 0};
        particles_.push_back({origin, v, 0, main.startLifetime, main.startSize});
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    if (playing_) {
        time_ += dt;
        if (emission.enabled) {
            // Whole particles leave, the fraction waits: at rate 10 and dt 0.25, 2.5 emits 2 and
            // keeps 0.5, then 3.0 emits 3.
            emitCarry_ += emission.rateOverTime * dt;
            const int n = static_cast<int>(emitCarry_);
            emitCarry_ -= static_cast<float>(n);
            Emit(n);
        }
        if (!main.loop && time_ >= main.duration) playing_ = false;
    }
    const float g = -9.81f * main.gravityModifier;
    // Raised once the list is walked: a handler may clear, restart or stop this system.
    std::vector<ParticleCollisionEvent> hits;
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        const Vec3 before = p.position;
        p.velocity.y += g * dt;
        p.position = p.position + p.velocity * dt;
        bool dead = p.age >= p.lifetime;
        if (!dead && collision.enabled) {
            for (Collider2D* c : Collider2D::All()) {
                Vec2 hit;
                // Testing the whole path of the step catches a collider thinner than the step is
                // long.
                if (c->IntersectSegment({before.x, before.y}, {p.position.x, p.position.y}, hit)) {
                    hits.push_back(ParticleCollisionEvent{{hit.x, hit.y, before.z}, Ref<Collider2D>(c)});
                    dead = true;
                    break;
                }
            }
        }
        if (dead) {
            // The last particle fills the gap, so i stays put to step that one next.
            particles_[i] = particles_.back();
            particles_.pop_back();
        } else {
            ++i;
        }
    }
    for (const ParticleCollisionEvent& hit : hits) onParticleCollision.Invoke(hit);
}

void ParticleSystem::Render(DrawContext& ctx) {
    const Color t = CurrentMaterial()->Tint();
    const Color c{main.startColor.r * t.r, main.startColor.g * t.g, main.startColor.b * t.b,
                  main.startColor.a * t.a * ctx.alpha};
    if (c.a <= 0) return;
    for (const Particle& p : particles_) {
        const Vec2 s = ctx.ToScreenPoint(p.position);
        const float w = p.size * ctx.pixelsPerWorld.x, h = p.size * ctx.pixelsPerWorld.y;
        const Rect dst{s.x - w / 2, s.y - h / 2, w, h};
        if (sprite)
            ctx.surface->Draw(*sprite->GetTexture(), sprite->SourceRect(), dst, 0, c);
        else
            ctx.surface->Draw(Image::White(), {0, 0, 1, 1}, dst, 0, c);
    }
}

}  // namespace Platform
