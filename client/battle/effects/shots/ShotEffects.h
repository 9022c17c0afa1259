#pragma once
// The projectile and impact spell effects (shots, the wave, the sights, the volleys), registered by their full names with their templates.
#include <string>
#include <vector>

namespace Platform {
class Resources;
}
namespace Zentro::Glimmark::Effects {
class EffectFactory;
}

namespace ShotEffects {

// The templates' own lengths, which the hit times follow. "OpenFire1" flies as its first frame
// and bursts in the rest on arrival; a volley emits for VolleyEmitSeconds and each particle lives
// at most VolleyParticleSeconds, so a volley is over VolleyEmitSeconds + VolleyParticleSeconds
// after it starts at the latest (sooner when its last particles collide).
constexpr int ShotFrames = 6;
constexpr int ShotFps = 18;
constexpr double ShotBurstSeconds = static_cast<double>(ShotFrames - 1) / ShotFps;
constexpr double TrailSeconds = 0.3;
constexpr double VolleyEmitSeconds = 0.6;
constexpr double VolleyParticleSeconds = 1.6;
constexpr int ImpactFrames = 6;
constexpr int ImpactFps = 18;

void Register(Zentro::Glimmark::Effects::EffectFactory& factory);
// Every template name RegisterTemplates adds.
const std::vector<std::string>& TemplateNames();
void RegisterTemplates(Platform::Resources& resources);

}  // namespace ShotEffects
