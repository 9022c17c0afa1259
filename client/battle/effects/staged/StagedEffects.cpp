/*
 * Ties the staged spells to their classes and builds the pictures those classes take by name.
 * Register gives the factory one class for each effect name, while RegisterTemplates gives the
 * resources one template for each row of the Looks table and three more that need extra parts.
 * TemplateNames reads the same table, but the three extras have to be kept in step by hand. Sheet
 * speeds are derived from the lengths in the header, on which the timing of the hits rests.
 */
#include "client/battle/effects/staged/StagedEffects.h"

#include "client/battle/effects/EffectFactory.h"
#include "client/battle/effects/EffectTemplates.h"
#include "client/battle/effects/staged/DeathEffect.h"
#include "client/battle/effects/staged/DeathPactEffect.h"
#include "client/battle/effects/staged/DieoutAxeEffect.h"
#include "client/battle/effects/staged/FlashburstEffect.h"
#include "client/battle/effects/staged/LightEchoEffect.h"
#include "client/battle/effects/staged/LivingArmorEffect.h"
#include "client/battle/effects/staged/RequiemEffect.h"
#include "client/battle/effects/staged/ResuscitationEffect.h"
#include "client/battle/effects/staged/ScorchedEarthEffect.h"
#include "client/battle/effects/staged/SprintEffect.h"
#include "client/battle/effects/staged/TacticalNukeEffect.h"
#include "client/battle/gems/ViewTweens.h"
#include "client/battle/toolbar/ScorchedEarthAnimation.h"
#include "client/ui/animation/FrameAnimation.h"
#include "client/ui/resources/ResourceLoader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/media/Resources.h"
#include "platform/media/SpriteSheet.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;
using EffectTemplates::Look;

namespace StagedEffects {

namespace {

// Frames per second from a sheet's length: n frames play (n - 1) / fps seconds.
constexpr int Fps(int frames, double seconds) { return static_cast<int>((frames - 1) / seconds + 0.5); }

// Pictures the effects hand back themselves, or leave faded out, keep their place when shown
// (handBack false); animations the effects only wait for go back to the pool when they end.
const std::vector<Look>& Looks() {
    // Fps adds 0.5 because the cast cuts off decimals: 28 frames in 1.6875 s give 27 / 1.6875 =
    // 16, and 9 frames in 0.8 s give 10. The lengths used here come out at whole rates, so each
    // sheet lasts as long as its constant says. A length of 0.9 s for 9 frames would give 8.89,
    // rounded to 9, and the sheet would end after 0.889 s, out of step with its constant.
    static const std::vector<Look> looks = {
        {"TacticalNuke1", "Effect/NukeMark", false, {200, 200}, 18, false},
        {"TacticalNuke2", "Effect/NukeBomb", false, {90, 180}, 18, false},
        {"DieoutAxe1", "Frames/DieoutAxe", true, {320, 320}, Fps(28, DieoutAxe1Seconds)},
        {"Requiem1", "Effect/RequiemLight", false, {420, 420}, 18, false},
        {"Requiem2", "Effect/RequiemWave", false, {RequiemWaveSize, RequiemWaveSize}, 18, false},
        {"Requiem3", "Frames/RequiemNotes", true, {720, 720}, Fps(9, Requiem3Seconds), false},
        {"Death1", "Frames/Death", true, {300, 300}, Fps(11, Death1Seconds)},
        // The board's flash ring again, smaller and golden.
        {"Flashburst2", "Effect/Flashburst", false, {100, 100}, 18, false, {1, 0.86f, 0.45f, 1}},
        {"ScorchedEarth1", "Frames/ScorchRise", true, {720, 720}, Fps(9, ScorchedEarth1Seconds), false},
        {"ScorchedEarth3", "Frames/ScorchGround", true, {640, 360}, Fps(13, ScorchedEarth3Seconds)},
        {"DeathPact1", "Frames/DeathPact", true, {360, 360}, Fps(13, DeathPact1Seconds), true, {0.7f, 0.45f, 1, 1}},
        {"DeathPact2", "Frames/DeathPact", true, {480, 480}, Fps(13, DeathPact2Seconds), true, {1, 0.35f, 0.4f, 1}},
        {"LightEcho1", "Effect/LightEcho", false, {300, 300}, 18, false},
        {"Resuscitation1", "Frames/Resuscitation", true, {220, 220}, Fps(13, Resuscitation1Seconds)},
    };
    return looks;
}

// Adds a picture of the given size, centred on the parent. An empty sprite name skips the load,
// for a caller that sets the picture later; a sprite that fails to load leaves the image without
// one.
Node& Piece(Engine& engine, Node& parent, const char* name, Vec2 size, const std::string& sprite) {
    Node& node = ViewTweens::Child(engine, parent, name);
    RectTransform::Of(node).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, {0, 0});
    Image& image = node.AddComponent<Image>();
    image.raycastTarget = false;
    if (!sprite.empty())
        if (SpritePtr picture = ResourceLoader::LoadSprite(sprite)) image.sprite(picture);
    return node;
}

// The scorched ground with the toolbar's two thrown flames on it; no frame animation, so the
// pool finds the flames' animation.
void BuildScorchedEarth2(Engine& engine, Node& root) {
    RectTransform::Of(root).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {520, 200}, {0, 0});
    Image& ground = root.AddComponent<Image>();
    ground.raycastTarget = false;
    if (SpritePtr picture = ResourceLoader::LoadSprite("Effect/Scorch")) ground.sprite(picture);
    ScorchedEarthAnimation& flames = root.AddComponent<ScorchedEarthAnimation>();
    const auto sheet = ResourceLoader::Load<SpriteSheet>("Frames/Flame");
    for (const char* side : {"Left", "Right"}) {
        Node& node = Piece(engine, root, side, {120, 120}, "");
        FrameAnimation& frames = node.AddComponent<FrameAnimation>();
        frames.image = node.GetComponent<Image>();
        frames.AutoPlay = false;
        // Burning until the effect hands the whole back.
        frames.AutoDestroy = false;
        frames.Loop = -1;
        if (sheet) frames.Sprites = sheet->Sprites();
        // The list stays empty when the sheet did not load, and front() needs at least one sprite.
        // This also relies on frames.image having been set above.
        if (!frames.Sprites.empty()) frames.image->sprite(frames.Sprites.front());
        (side[0] == 'L' ? flames.Left : flames.Right) = frames;
    }
    // Called last, when Left and Right both point at their flames.
    flames.OnInstantiate();
}

}  // namespace

void Register(Zentro::Glimmark::Effects::EffectFactory& factory) {
    using namespace Zentro::Glimmark::Effects;
    // These keys end in "Effect", unlike the template names below, which are the spell's name and
    // mostly a stage number.
    factory.AddAttack<TacticalNukeEffect>("TacticalNukeEffect");
    factory.AddAttack<DieoutAxeEffect>("DieoutAxeEffect");
    factory.AddAttack<RequiemEffect>("RequiemEffect");
    factory.AddAttack<DeathEffect>("DeathEffect");
    factory.AddAttack<FlashburstEffect>("FlashburstEffect");
    factory.AddAttack<ScorchedEarthEffect>("ScorchedEarthEffect");
    factory.AddAttack<DeathPactEffect>("DeathPactEffect");
    factory.AddAttack<LightEchoEffect>("LightEchoEffect");
    factory.AddAttack<LivingArmorEffect>("LivingArmorEffect");
    factory.AddAttack<ResuscitationEffect>("ResuscitationEffect");
    factory.AddAttack<SprintEffect>("SprintEffect");
}

const std::vector<std::string>& TemplateNames() {
    // Built once, on the first call, so the returned reference stays valid. It holds the 14 table
    // names and then the three that RegisterTemplates adds outside the table; another template
    // added there that way needs its name here too.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Look& look : Looks()) out.push_back(look.name);
        for (const char* name : {"ScorchedEarth2", "LightEcho2", "Sprint"}) out.emplace_back(name);
        return out;
    }();
    return names;
}

void RegisterTemplates(Resources& resources) {
    for (const Look& look : Looks()) EffectTemplates::Add(resources, look);
    resources.AddTemplate("ScorchedEarth2", BuildScorchedEarth2);
    // The dragon fades as a whole.
    EffectTemplates::Add(resources, {"LightEcho2", "Effect/LightEchoDragon", false, {420, 420}, 18, false},
                         [](Engine&, Node& root) { root.AddComponent<CanvasGroup>(); });
    // The dash, with its armour as the last picture.
    EffectTemplates::Add(resources, {"Sprint", "Frames/Sprint", true, {360, 240}, Fps(17, SprintSeconds)},
                         [](Engine& engine, Node& root) {
                             // SprintEffect takes the last image, depth first, as its armour, so a
                             // picture added after this one would be grown and faded in its place.
                             Piece(engine, root, "Armour", {200, 200}, "Effect/SprintArmour");
                         });
}

}  // namespace StagedEffects
