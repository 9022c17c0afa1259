// Particles (play, stop, restart with the children, emission, IsAlive, collisions against 2D
// colliders) and trails (fading points, auto-destruct), stepped on the headless clock.
#include "platform/ui/ParticleSystem.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/EngineLog.h"
#include "platform/engine/HeadlessStepper.h"
#include "platform/ui/TrailRenderer.h"

namespace Platform {
namespace {

class Effects : public ::testing::Test {
protected:
    void SetUp() override { EngineLog::SetEcho(false); }
    HeadlessStepper stepper;
    Engine& e = stepper.GetEngine();
};

TEST_F(Effects, ParticlesPlayStopAndRestartWithTheirChildren) {
    auto batch = std::make_unique<Engine::SetupBatch>(e);  // set up before OnCreate plays them
    Node& root = e.CreateNode("Burst");
    auto& p = root.AddComponent<ParticleSystem>();
    p.main.loop = false;
    p.main.duration = 0.5f;
    p.main.startLifetime = 0.25f;
    p.emission.rateOverTime = 20;
    p.emission.burstCount = 5;
    Node& child = e.CreateNode("Sparks", &root);
    auto& c = child.AddComponent<ParticleSystem>();
    c.main.playOnAwake = false;
    c.emission.rateOverTime = 0;
    c.emission.burstCount = 3;
    batch.reset();
    stepper.Step(1);

    EXPECT_TRUE(p.isPlaying());
    EXPECT_FALSE(c.isPlaying());
    EXPECT_GE(p.particleCount(), 5);
    EXPECT_TRUE(p.IsAlive(false));
    EXPECT_FALSE(c.IsAlive(false));

    // Not looping: it stops emitting after its duration and is gone once the last one died.
    stepper.StepSeconds(0.5);
    EXPECT_FALSE(p.isPlaying());
    EXPECT_TRUE(p.IsAlive());
    stepper.StepSeconds(0.3);
    EXPECT_EQ(p.particleCount(), 0);
    EXPECT_FALSE(p.IsAlive());

    p.Restart();  // with the children
    EXPECT_TRUE(p.isPlaying());
    EXPECT_TRUE(c.isPlaying());
    EXPECT_EQ(p.particleCount(), 5);
    EXPECT_EQ(c.particleCount(), 3);
    p.Stop(false);
    EXPECT_TRUE(c.isPlaying());
    p.Stop();
    EXPECT_FALSE(c.isPlaying());
    EXPECT_TRUE(p.IsAlive());  // stopped, but its particles still live out their lifetime
    p.Clear();
    EXPECT_FALSE(p.IsAlive());

    // The cap holds however much is emitted.
    p.main.maxParticles = 4;
    p.Restart(false);
    EXPECT_EQ(p.particleCount(), 4);
    // Emission off: Play emits nothing.
    p.Clear(false);
    p.Stop(false);
    p.emission.enabled = false;
    p.Play(false);
    stepper.StepSeconds(0.1);
    EXPECT_EQ(p.particleCount(), 0);
}

TEST_F(Effects, ParticlesHitCollidersAtTheIntersection) {
    auto batch = std::make_unique<Engine::SetupBatch>(e);
    Node& wall = e.CreateNode("Wall");
    wall.SetLocalPosition({0, 1, 0});
    auto& box = wall.AddComponent<Collider2D>();
    box.size = {2, 0.2f};  // its bottom edge at y = 0.9
    Node& fx = e.CreateNode("Fx");
    auto& p = fx.AddComponent<ParticleSystem>();
    p.main.startSpeed = 2;
    p.main.startLifetime = 5;
    p.shapeAngle = 0;  // straight up
    p.emission.rateOverTime = 0;
    p.emission.burstCount = 3;
    p.collision.enabled = true;
    std::vector<ParticleCollisionEvent> hits;
    p.onParticleCollision.AddListener([&](const ParticleCollisionEvent& h) { hits.push_back(h); });
    batch.reset();
    stepper.Step(1);
    stepper.StepSeconds(1);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(p.particleCount(), 0);  // a particle ends where it hits
    for (const auto& h : hits) {
        EXPECT_NEAR(h.intersection.x, 0, 1e-3f);
        EXPECT_NEAR(h.intersection.y, 0.9f, 1e-3f);
        EXPECT_EQ(h.collider.Get(), &box);
    }
    // A disabled collider is not there.
    hits.clear();
    box.SetEnabled(false);
    p.Restart();
    stepper.StepSeconds(1);
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(p.particleCount(), 3);
}

// A collision handler may end the effect on its first hit: clearing or restarting the system
// from there leaves a whole list (the step was still walking it).
TEST_F(Effects, CollisionHandlersMayClearOrRestartTheirSystem) {
    struct Case {
        const char* name;
        bool restart;
        int particlesAfter;
    };
    for (const Case& c : {Case{"clear", false, 0}, Case{"restart", true, 3}}) {
        SCOPED_TRACE(c.name);
        auto batch = std::make_unique<Engine::SetupBatch>(e);
        Node& wall = e.CreateNode("Wall");
        wall.SetLocalPosition({0, 1, 0});
        wall.AddComponent<Collider2D>().size = {2, 0.2f};
        Node& fx = e.CreateNode("Fx");
        auto& p = fx.AddComponent<ParticleSystem>();
        p.main.startSpeed = 2;
        p.main.startLifetime = 5;
        p.main.loop = false;
        p.main.duration = 0.01f;
        p.shapeAngle = 0;  // all three reach the wall in the same step
        p.emission.rateOverTime = 0;
        p.emission.burstCount = 3;
        p.collision.enabled = true;
        int hits = 0;
        p.onParticleCollision.AddListener([&](const ParticleCollisionEvent&) {
            ++hits;
            if (c.restart)
                p.Restart(false);
            else
                p.Clear(false);
        });
        batch.reset();
        stepper.Step(1);
        stepper.StepSeconds(0.6);  // the wall is hit at 0.45 s; a restarted burst does not get there
        EXPECT_EQ(hits, 3);
        EXPECT_EQ(p.particleCount(), c.particlesAfter);
        e.Destroy(wall);
        e.Destroy(fx);
        stepper.Step(1);
    }
}

TEST_F(Effects, TrailsFadeAndDestructThemselves) {
    Node& comet = e.CreateNode("Comet");
    auto& trail = comet.AddComponent<TrailRenderer>();
    trail.time = 0.5f;
    trail.autodestruct = true;
    trail.sortingOrder = 3;
    const Ref<Node> alive(comet);
    for (int i = 0; i < 20; ++i) {
        comet.SetLocalPosition({0.1f * static_cast<float>(i), 0, 0});
        stepper.Step(1);
    }
    EXPECT_EQ(trail.positionCount(), 20);
    // Standing still: the points older than the trail's time go, then the node itself.
    stepper.StepSeconds(0.4);
    ASSERT_TRUE(alive.Alive());
    EXPECT_GT(trail.positionCount(), 0);
    EXPECT_LT(trail.positionCount(), 20);
    stepper.StepSeconds(0.2);
    EXPECT_FALSE(alive.Alive());

    // Without auto-destruct the node stays, its trail empty.
    Node& still = e.CreateNode("Still");
    auto& kept = still.AddComponent<TrailRenderer>();
    kept.time = 0.2f;
    stepper.StepSeconds(1);
    EXPECT_EQ(kept.positionCount(), 0);
    EXPECT_EQ(e.Find("Still"), &still);
}

}  // namespace
}  // namespace Platform
