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

}  // namespace StagedEffects
