#pragma once
// The spells' hit effects on one struck member and the buff effects, registered by their full names with their templates.
#include <string>
#include <vector>

namespace Platform {
class Resources;
}
namespace Zentro::Glimmark::Effects {
class EffectFactory;
}

namespace HitEffects {

void Register(Zentro::Glimmark::Effects::EffectFactory& factory);
// Every template name RegisterTemplates adds.
const std::vector<std::string>& TemplateNames();
void RegisterTemplates(Platform::Resources& resources);

}  // namespace HitEffects
