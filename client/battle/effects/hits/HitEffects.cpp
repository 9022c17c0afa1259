/*
 * Connects the hit and buff effects to the rest of the battle: Register ties effect names to
 * classes, and RegisterTemplates ties template names to the builders of their pictures. Looks is
 * the single list of templates, joining the rows written here with those of GenericHits, and both
 * TemplateNames and RegisterTemplates read it. An effect finds its picture by name only, so the
 * names here must match the strings the effect classes use.
 */
#include "client/battle/effects/hits/HitEffects.h"

#include "client/battle/effects/EffectFactory.h"
#include "client/battle/effects/EffectTemplates.h"
#include "client/battle/effects/hits/BloodSacrificeBeatenEffect.h"
#include "client/battle/effects/hits/FlashBeatenEffects.h"
#include "client/battle/effects/hits/GenericBeatenEffects.h"
#include "client/battle/effects/hits/LightEchoBuffEffect.h"
#include "client/battle/effects/hits/LivingArmorBuffEffect.h"
#include "client/battle/effects/hits/PietyWardBuffEffect.h"
#include "client/battle/effects/hits/ResuscitationBeatenEffect.h"
#include "client/battle/effects/hits/SilentAreaBeatenEffect.h"
#include "client/battle/effects/hits/WarCryBeatenEffect.h"
#include "client/ui/animation/ScaleEaseAnimation.h"
#include "client/ui/pool/GenericEffectPoolItem.h"
#include "client/ui/resources/ResourceLoader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/media/Resources.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;
namespace E = Zentro::Glimmark::Effects;

namespace {

using EffectTemplates::Look;

// What a template carries beyond its look.
enum class Extra { None, CanvasGroup, ScaleEase };

// One template: its look and at most one extra component. Rows that leave the extra out get None.
struct HitLook {
    Look look;
    Extra extra = Extra::None;
};

// Names for the bare bools in the rows below. A Picture row has an fps of 0, as it has no frames
// to play.
constexpr bool Sheet = true, Picture = false;
// Whether the instance returns itself to the pool when its frames end; the others are handed
// back by their effects.
constexpr bool Returns = true, HandedBack = false;

// Builds the whole list anew on each call, the rows written here first and the generic hits after
// them. A row marked HandedBack needs an effect that returns the instance itself, as
// BloodSacrificeBeatenEffect does through HandBack. Rows without a colour take the default of
// Look.
std::vector<HitLook> Looks() {
    // The sheets have 9 frames: 8 / fps seconds.
    std::vector<HitLook> looks = {
        // The blood sacrifice's drop (0.5 s), circle, outer circle, eye and light.
        {{"BloodSacrifice3", "Frames/HitBlast", Sheet, {150, 150}, 16, HandedBack, {0.75f, 0.05f, 0.1f, 1}}},
        {{"BloodSacrifice4", "Effect/Rune", Picture, {240, 240}, 0, HandedBack, {0.9f, 0.2f, 0.25f, 1}}},
        {{"BloodSacrifice5", "Effect/Flashburst", Picture, {300, 300}, 0, HandedBack, {0.85f, 0.15f, 0.2f, 1}},
         Extra::CanvasGroup},
        {{"BloodSacrifice1", "Effect/Eye", Picture, {150, 150}, 0, HandedBack, {1, 0.3f, 0.3f, 1}}},
        // Also the death's glow, which its effect tints with the caster's colour.
        {{"BloodSacrifice2", "Effect/Glow", Picture, {280, 280}, 0, HandedBack}},
        {{"Flashburst3", "Effect/Flashburst", Picture, {200, 200}, 0, HandedBack}},
        {{"FlyHammer2", "Effect/Burst", Picture, {180, 180}, 0, HandedBack}},
        // 0.5 s: the resuscitation's hit completes 0.7 s after it starts.
        {{"Resuscitation2", "Frames/HitBubbles", Sheet, {200, 200}, 16, Returns, {0.6f, 1, 0.65f, 1}}},
        {{"SilentArea1", "Effect/Flashburst", Picture, {240, 240}, 0, HandedBack, {0.65f, 0.45f, 0.95f, 1}}},
        {{"SilentArea2", "Effect/Lock", Picture, {100, 100}, 0, HandedBack, {0.85f, 0.75f, 1, 1}}},
        {{"WarCry2", "Effect/Burst", Picture, {260, 260}, 0, HandedBack, {1, 0.5f, 0.3f, 1}}, Extra::ScaleEase},
        // 0.67 s, not waited for.
        {{"LightEcho3", "Frames/HitBurst", Sheet, {260, 260}, 12, Returns, {1, 0.9f, 0.5f, 1}}},
        // Also the living armour spell's emblem.
        {{"LivingArmor", "Effect/Shield", Picture, {160, 160}, 0, HandedBack, {0.55f, 0.9f, 0.5f, 1}}},
        {{"PietyWard2", "Effect/Shield", Picture, {220, 220}, 0, HandedBack, {0.65f, 0.82f, 1, 1}}, Extra::ScaleEase},
    };
    // A new row in GenericHits gets its template here without further work, but its class still
    // has to be added in Register. All of these share one size, 180 by 180, and differ in art, fps
    // and tint.
    for (const E::GenericHit& hit : E::GenericHits())
        looks.push_back({{hit.templateName, hit.art, Sheet, {180, 180}, hit.fps, Returns, hit.tint}});
    return looks;
}

// A pooled instance keeps what its last effect did to it (scaled to nothing, faded out): it is
// restored to its look on each hand-out.
void AddReset(Node& root, const Look& look) {
    // The size and colour are copied into the component, so it does not depend on the Look that
    // was passed in.
    auto& reset = root.AddComponent<GenericEffectPoolItem>();
    reset.Size = look.size;
    reset.ImageColor = look.color;
}

// The look's picture with a scale-ease animation as its only animation, so the pool hands it out
// as one.
void BuildScaleEase(Node& root, const Look& look) {
    RectTransform::Of(root).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, look.size, {0, 0});
    auto& image = root.AddComponent<Image>();
    image.raycastTarget = false;
    image.color = look.color;
    // If the sprite does not load, the image keeps its size and colour and the template is still
    // built.
    if (SpritePtr sprite = ResourceLoader::LoadSprite(look.art)) image.sprite(sprite);
    root.AddComponent<ScaleEaseAnimation>().Duration = 0.3f;
    AddReset(root, look);
}

}  // namespace

namespace HitEffects {

// The key is a plain string that the compiler does not check against the class, so a misspelt one
// builds without complaint. The generic hits are aliases of one class template, each fixed to its
// own Hit value, and so need a line each.
void Register(E::EffectFactory& factory) {
    using namespace Zentro::Glimmark::Effects;
    factory.AddBeaten<BloodSacrificeBeatenEffect>("BloodSacrificeBeatenEffect");
    factory.AddBeaten<ChainFrostBeatenEffect>("ChainFrostBeatenEffect");
    factory.AddBeaten<DeathBeatenEffect>("DeathBeatenEffect");
    factory.AddBeaten<DieoutAxeBeatenEffect>("DieoutAxeBeatenEffect");
    factory.AddBeaten<GodEclipseBeatenEffect>("GodEclipseBeatenEffect");
    factory.AddBeaten<IcePathBeatenEffect>("IcePathBeatenEffect");
    factory.AddBeaten<OpenFireBeatenEffect>("OpenFireBeatenEffect");
    factory.AddBeaten<PetrifyBeatenEffect>("PetrifyBeatenEffect");
    factory.AddBeaten<PoisonousBiteBeatenEffect>("PoisonousBiteBeatenEffect");
    factory.AddBeaten<PyroblastBeatenEffect>("PyroblastBeatenEffect");
    factory.AddBeaten<RandomShootBeatenEffect>("RandomShootBeatenEffect");
    factory.AddBeaten<RequiemBeatenEffect>("RequiemBeatenEffect");
    factory.AddBeaten<SnipeBeatenEffect>("SnipeBeatenEffect");
    factory.AddBeaten<SpikeRaidBeatenEffect>("SpikeRaidBeatenEffect");
    factory.AddBeaten<StrongShockBeatenEffect>("StrongShockBeatenEffect");
    factory.AddBeaten<TacticalNukeBeatenEffect>("TacticalNukeBeatenEffect");
    factory.AddBeaten<ThunderRunBeatenEffect>("ThunderRunBeatenEffect");
    factory.AddBeaten<FlashburstBeatenEffect>("FlashburstBeatenEffect");
    factory.AddBeaten<FlyHammerBeatenEffect>("FlyHammerBeatenEffect");
    factory.AddBeaten<ResuscitationBeatenEffect>("ResuscitationBeatenEffect");
    factory.AddBeaten<SilentAreaBeatenEffect>("SilentAreaBeatenEffect");
    factory.AddBeaten<WarCryBeatenEffect>("WarCryBeatenEffect");
    factory.AddBeaten<SirenSongBeatenEffect>("SirenSongBeatenEffect");
    factory.AddBeaten<StarfallBeatenEffect>("StarfallBeatenEffect");
    // Buff effects go in through AddBuff, apart from the beaten effects above.
    factory.AddBuff<LightEchoBuffEffect>("LightEchoBuffEffect");
    factory.AddBuff<LightEchoHoloBuffEffect>("LightEchoHoloBuffEffect");
    factory.AddBuff<LivingArmorBuffEffect>("LivingArmorBuffEffect");
    factory.AddBuff<PietyWardBuffEffect>("PietyWardBuffEffect");
    factory.AddBuff<PietyWardHoloBuffEffect>("PietyWardHoloBuffEffect");
}

const std::vector<std::string>& TemplateNames() {
    // Built once, on the first call, and kept for the program's life, so the returned reference
    // stays valid. The order is that of Looks: 14 rows from this file, then 16 generic hits, 30
    // names in all.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const HitLook& hit : Looks()) out.push_back(hit.look.name);
        return out;
    }();
    return names;
}

void RegisterTemplates(Resources& resources) {
    for (const HitLook& hit : Looks()) {
        const Look& look = hit.look;
        // These templates bypass EffectTemplates::Add because BuildScaleEase makes the image
        // itself and must leave the scale-ease as the only animation. The continue keeps the same
        // name from being added a second time below.
        if (hit.extra == Extra::ScaleEase) {
            // The look is captured by value: the list it comes from is a temporary that dies with
            // the loop, while the builder may be called later.
            resources.AddTemplate(look.name, [look](Engine&, Node& root) { BuildScaleEase(root, look); });
            continue;
        }
        // Needed by the blood sacrifice's outer circle, which is faded through its CanvasGroup;
        // without the component that effect skips the fade, and the circle vanishes abruptly when
        // handed back.
        const bool group = hit.extra == Extra::CanvasGroup;
        // The callback adds only what goes beyond the look: the optional group and the reset that
        // every template here carries.
        EffectTemplates::Add(resources, look, [look, group](Engine&, Node& root) {
            if (group) root.AddComponent<CanvasGroup>();
            AddReset(root, look);
        });
    }
}

}  // namespace HitEffects
