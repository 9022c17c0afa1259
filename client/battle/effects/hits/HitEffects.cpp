#include "client/battle/effects/hits/HitEffects.h"

#include "client/battle/effects/EffectFactory.h"
#include "platform/media/Resources.h"

namespace HitEffects {

void Register(Zentro::Glimmark::Effects::EffectFactory&) {}

const std::vector<std::string>& TemplateNames() {
    static const std::vector<std::string> names;
    return names;
}

void RegisterTemplates(Platform::Resources&) {}

}  // namespace HitEffects
