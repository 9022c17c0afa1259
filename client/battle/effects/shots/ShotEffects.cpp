/*
 * Registers the shot attacks with the effect factory and builds the templates they draw from the
 * pool. An effect and its template meet through the name constants of the effect class, so a
 * renamed constant changes both ends together. Most templates are a single Add call; the random
 * shot and the two particle volleys pass a builder as well, which adds the components that their
 * effects later search for on the node or its children.
 */
#include "client/battle/effects/shots/ShotEffects.h"

#include "client/battle/effectlayer/ParticleAutoDestroy.h"
#include "client/battle/effectlayer/ParticleCollision.h"
#include "client/battle/effects/EffectFactory.h"
#include "client/battle/effects/EffectTemplates.h"
#include "client/battle/effects/shots/OpenFireEffect.h"
#include "client/battle/effects/shots/RandomShootEffect.h"
#include "client/battle/effects/shots/SirenSongEffect.h"
#include "client/battle/effects/shots/SnipeEffect.h"
#include "client/battle/effects/shots/StarfallEffect.h"
#include "client/battle/effects/shots/StrongShockEffect.h"
#include "client/ui/resources/ResourceLoader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/media/Resources.h"
#include "platform/ui/Collider2D.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TrailRenderer.h"

using namespace Platform;
using namespace Zentro::Glimmark::Effects;
using EffectTemplates::Look;

namespace ShotEffects {

namespace {

// Violet colours the trail; the others tint whole templates, Aqua and Gold the volleys' particles
// as well.
constexpr Color Violet{0.75f, 0.45f, 1, 1}, Lilac{0.95f, 0.85f, 1, 1}, Sky{0.6f, 0.85f, 1, 1}, Scarlet{1, 0.3f, 0.25f, 1},
    Aqua{0.45f, 0.9f, 1, 1}, Gold{1, 0.88f, 0.45f, 1};

// The volley's emitter on its root (where the effect places it, above the top right) and, on a
// child, the band across the enemy row that its particles collide with.
struct Volley {
    const char* name;
    Color tint;
    float speed;  // world units per second
    uint32_t seed;
};

// Sets up what ParticleVolleyEffect looks for: the emitter, the component that reports its end and
// the collision receiver. If the emitter or the end reporter were left out, the effect would drop
// the picture.
void BuildVolley(Engine& engine, Node& root, const Volley& v) {
    auto& particles = root.AddComponent<ParticleSystem>();
    // The emitter has to run dry, because the effect waits for its particles to die out; a looping
    // one would last until the effect's deadline.
    particles.main.loop = false;
    particles.main.duration = static_cast<float>(VolleyEmitSeconds);
    particles.main.startLifetime = static_cast<float>(VolleyParticleSeconds);
    particles.main.startSpeed = v.speed;
    particles.main.startSize = 0.35f;
    particles.main.startColor = v.tint;
    particles.main.gravityModifier = 1.5f;
    // Limits the particles alive at once: after the burst of 16 there is room for 80 more, which
    // 60 a second fill in about 1.3 s if none has died by then.
    particles.main.maxParticles = 96;
    // The effect starts each use itself.
    particles.main.playOnAwake = false;
    particles.emission.rateOverTime = 60;
    particles.emission.burstCount = 16;
    particles.collision.enabled = true;
    particles.randomSeed = v.seed;
    particles.sprite = ResourceLoader::LoadSprite("Effect/Spark");
    root.AddComponent<ParticleAutoDestroy>();
    Node& band = engine.CreateTemplate("EnemyRow", &root);
    // Subtracting the volley's own place cancels it: the root is put at (312, 807) in the effect
    // layer, the band at (-312, -627) from it, so its centre lies at (0, 180) in the layer even if
    // VolleyX or VolleyY changes.
    RectTransform::Of(band).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {640, 160},
                                {-ParticleVolleyEffect::VolleyX, 180 - ParticleVolleyEffect::VolleyY});
    auto& collider = band.AddComponent<Collider2D>();
    // The same size as the rectangle: around (0, 180) it spans x from -320 to 320 and y from 100
    // to 260.
    collider.size = {640, 160};
    band.AddComponent<ParticleCollision>().ParticleSystem = particles;
}

// Gives the random shot the TrailRenderer that RandomShootEffect::Land looks for; without it the
// shot would vanish on arrival. The trail narrows to nothing and ends in the same violet with
// alpha 0, so it fades without changing hue.
void AddTrail(Engine&, Node& root) {
    auto& trail = root.AddComponent<TrailRenderer>();
    trail.time = static_cast<float>(TrailSeconds);
    trail.startWidth = 0.2f;
    trail.endWidth = 0;
    trail.startColor = Violet;
    trail.endColor = {Violet.r, Violet.g, Violet.b, 0};
}

}  // namespace

void Register(EffectFactory& factory) {
    factory.AddAttack<OpenFireEffect>("OpenFireEffect");
    factory.AddAttack<RandomShootEffect>("RandomShootEffect");
    factory.AddAttack<StrongShockEffect>("StrongShockEffect");
    factory.AddAttack<SnipeEffect>("SnipeEffect");
    factory.AddAttack<SirenSongEffect>("SirenSongEffect");
    factory.AddAttack<StarfallEffect>("StarfallEffect");
}

const std::vector<std::string>& TemplateNames() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid. It holds the same names that RegisterTemplates adds; a new template belongs in both.
    static const std::vector<std::string> names = {
        OpenFireEffect::ShotTemplate,   RandomShootEffect::ShotTemplate, StrongShockEffect::WaveTemplate,
        SnipeEffect::LeftSight,         SnipeEffect::RightSight,         SirenSongEffect::Pieces.volley,
        StarfallEffect::Pieces.volley,  SirenSongEffect::Pieces.impact,  StarfallEffect::Pieces.impact};
    return names;
}

void RegisterTemplates(Resources& resources) {
    // In these entries the flag after the path is true for pictures under Frames/ and false for
    // those under Effect/. The shell is a frame picture, which OpenFireEffect resets before each
    // flight.
    EffectTemplates::Add(resources, {OpenFireEffect::ShotTemplate, "Frames/OpenFire", true, {80, 80}, ShotFps});
    EffectTemplates::Add(resources,
                         {RandomShootEffect::ShotTemplate, "Effect/RandomShot", false, {52, 52}, 18, false, Lilac},
                         AddTrail);
    EffectTemplates::Add(resources,
                         {StrongShockEffect::WaveTemplate, "Effect/StrongShock", false, {120, 480}, 18, false, Sky});
    EffectTemplates::Add(resources, {SnipeEffect::LeftSight, "Effect/SightLeft", false, {150, 150}, 18, false, Scarlet});
    EffectTemplates::Add(resources,
                         {SnipeEffect::RightSight, "Effect/SightRight", false, {150, 150}, 18, false, Scarlet});
    // The root's picture is the emitter's own glow, above the field's top edge.
    for (const Volley& v : {Volley{SirenSongEffect::Pieces.volley, Aqua, 6, 7},
                            Volley{StarfallEffect::Pieces.volley, Gold, 5.5f, 11}})
        EffectTemplates::Add(resources, {v.name, "Effect/Spark", false, {48, 48}, 18, false, v.tint},
                             [v](Engine& engine, Node& root) { BuildVolley(engine, root, v); });
    EffectTemplates::Add(resources, {SirenSongEffect::Pieces.impact, "Frames/Hit4", true, {160, 160}, ImpactFps});
    EffectTemplates::Add(resources, {StarfallEffect::Pieces.impact, "Frames/Hit1", true, {160, 160}, ImpactFps});
}

}  // namespace ShotEffects
