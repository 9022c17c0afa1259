/*
 * Connects the spell effects to the rest of the client: their classes go to the effect factory by
 * name, and their templates go to the resources. Looks is the one list behind both the registered
 * templates and the names reported for them, so the two can't drift apart.
 */
#include "client/battle/effects/spells/SpellEffects.h"

#include "client/battle/effects/EffectFactory.h"
#include "client/battle/effects/EffectTemplates.h"
#include "client/battle/effects/spells/ChainFrostEffect.h"
#include "client/battle/effects/spells/GenericSpellEffects.h"
#include "client/battle/effects/spells/OneTemplateEffects.h"
#include "client/battle/effects/spells/SpellTemplates.h"
#include "client/ui/pool/GenericEffectPoolItem.h"
#include "platform/engine/Node.h"
#include "platform/media/Resources.h"

namespace SpellEffects {

namespace {

std::vector<EffectTemplates::Look> Looks() {
    // The ring and the dust are driven by the effect (size and fade): one picture each, which the
    // effect hands back itself.
    std::vector<EffectTemplates::Look> looks = {
        {SpellTemplates::FrostRing, "Effect/FrostRing", false, SpellTemplates::FrostRingSize, 18, false},
        {SpellTemplates::FrostDust, "Effect/FrostDust", false, SpellTemplates::FrostDustSize, 18, false},
    };
    // Sheets are added as played frames and bring their own size, speed and hand-back setting, so
    // a new entry in Sheets is picked up here without further changes.
    for (const SpellTemplates::Sheet& sheet : SpellTemplates::Sheets)
        looks.push_back({sheet.name, sheet.art, true, sheet.size, sheet.fps, sheet.handBack});
    return looks;
}

}  // namespace

void Register(Zentro::Glimmark::Effects::EffectFactory& factory) {
    using namespace Zentro::Glimmark::Effects;
    // The key is the spell's name followed by "Effect": a spell called ChainFrost is played by
    // ChainFrostEffect. A key that differs from this pattern would not be found for its spell.
    factory.AddAttack<ChainFrostEffect>("ChainFrostEffect");
    factory.AddAttack<BloodSacrificeEffect>("BloodSacrificeEffect");
    factory.AddAttack<IcePathEffect>("IcePathEffect");
    factory.AddAttack<PoisonousBiteEffect>("PoisonousBiteEffect");
    factory.AddAttack<SpikeRaidEffect>("SpikeRaidEffect");
    factory.AddAttack<FlyHammerEffect>("FlyHammerEffect");
    factory.AddAttack<GodEclipseEffect>("GodEclipseEffect");
    factory.AddAttack<ThunderRunEffect>("ThunderRunEffect");
    factory.AddAttack<PyroblastEffect>("PyroblastEffect");
    factory.AddAttack<PetrifyEffect>("PetrifyEffect");
    factory.AddAttack<PietyWardEffect>("PietyWardEffect");
    factory.AddAttack<WarCryEffect>("WarCryEffect");
    factory.AddAttack<SilentAreaEffect>("SilentAreaEffect");
}

const std::vector<std::string>& TemplateNames() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const EffectTemplates::Look& look : Looks()) out.push_back(look.name);
        return out;
    }();
    return names;
}

// Each builder captures its own copy of the look, because the list from Looks is gone once the
// loop ends. Only the looks without frames, the ring and the dust, get the pool item that restores
// their size; without it a reused ring would start at the 1440 it had grown to.
void RegisterTemplates(Platform::Resources& resources) {
    for (const EffectTemplates::Look& look : Looks())
        EffectTemplates::Add(resources, look, [look](Platform::Engine&, Platform::Node& root) {
            // The chain grows and fades its ring and dust: each hand-out brings back the look.
            if (!look.frames) root.AddComponent<GenericEffectPoolItem>().Size = look.size;
        });
}

}  // namespace SpellEffects
