#pragma once
// The spell effects played in several stages, registered by their full names with their templates.
#include <string>
#include <vector>

namespace Platform {
class Resources;
}
namespace Zentro::Glimmark::Effects {
class EffectFactory;
}

namespace StagedEffects {

void Register(Zentro::Glimmark::Effects::EffectFactory& factory);
// Every template name RegisterTemplates adds.
const std::vector<std::string>& TemplateNames();
void RegisterTemplates(Platform::Resources& resources);

// The own lengths of the templates whose animations the effects wait for, in seconds: they set
// when those effects' hits come.
inline constexpr double DieoutAxe1Seconds = 1.6875;
inline constexpr double Requiem3Seconds = 0.8;
inline constexpr double Death1Seconds = 1.25;
inline constexpr double ScorchedEarth1Seconds = 0.8;
inline constexpr double ScorchedEarth3Seconds = 1.2;
inline constexpr double DeathPact1Seconds = 0.75;
inline constexpr double DeathPact2Seconds = 1.0;
// Those that play while the effect moves them: longer than the moves.
inline constexpr double Resuscitation1Seconds = 1.0;
inline constexpr double SprintSeconds = 4.0 / 3;
// A wave's size before it spreads.
inline constexpr float RequiemWaveSize = 160;

}  // namespace StagedEffects
