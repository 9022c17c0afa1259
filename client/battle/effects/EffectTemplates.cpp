/*
 * Turns a table of plain records into the pool's effect templates and adds those of the hit,
 * spell, shot and staged families and the aim effect. The table feeds both the list of names and
 * the registration, so a new row there reaches both; each family brings its own pair of name list
 * and registration. Registering only stores a builder: the node is put together and its art looked
 * up when the template is loaded.
 */
#include "client/battle/effects/EffectTemplates.h"

#include "client/battle/effects/AimEffect.h"
#include "client/battle/effects/EnemyDefaultBeatenEffect.h"
#include "client/battle/effects/EnemyEffect.h"
#include "client/battle/effects/hits/HitEffects.h"
#include "client/battle/effects/shots/ShotEffects.h"
#include "client/battle/effects/spells/SpellEffects.h"
#include "client/battle/effects/staged/StagedEffects.h"
#include "client/ui/animation/FrameAnimation.h"
#include "client/ui/resources/ResourceLoader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/media/Resources.h"
#include "platform/media/SpriteSheet.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;
using Zentro::Glimmark::Effects::EnemyDefaultBeatenEffect;
using Zentro::Glimmark::Effects::EnemyEffect;
using EffectTemplates::Look;

namespace {

// Rows that stop at the size play at 18 fps and hand themselves back. The single pictures say
// false twice: once for art without numbered frames, once for staying out until their effect
// returns them.
std::vector<Look> Looks() {
    std::vector<Look> looks = {
        {"Rune", "Effect/Rune", false, {180, 180}, 18, false},
        {"SpellLaunchEffect", "Frames/Launch", true, {220, 220}},
        {"SpellBullet", "Effect/Bullet", false, {40, 80}, 18, false},
        {EnemyEffect::PhysicsTemplate, "Frames/EnemyClaw", true, {420, 420}, 14},
        {EnemyEffect::MagicTemplate, "Frames/EnemyBlast", true, {460, 460}, 14},
        {"EnemyDead1", "Frames/Dead", true, {200, 200}, 12},
        {"EnemyDead2", "Frames/Dead", true, {320, 320}, 10},
        {"Flashburst1", "Effect/Flashburst", false, {128, 128}, 18, false},
    };
    // Number 3, for instance, takes its frames from "Frames/Hit3".
    for (int e = 1; e <= 5; ++e)
        looks.push_back(
            {EnemyDefaultBeatenEffect::TemplateName(e), "Frames/Hit" + std::to_string(e), true, {180, 180}});
    return looks;
}

// The picture comes before the animation, which keeps a plain pointer to it; both sit on the same
// node.
void Build(Node& root, const Look& look) {
    RectTransform::Of(root).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, look.size, {0, 0});
    auto& image = root.AddComponent<Image>();
    image.raycastTarget = false;
    image.color = look.color;
    auto& animation = root.AddComponent<FrameAnimation>();
    animation.image = &image;
    // The effects start each use themselves: a pooled instance has its first frame only once.
    animation.AutoPlay = false;
    animation.AutoDestroy = look.handBack;
    animation.FramePerSecond = look.fps;
    // Art that is not found leaves the frame list empty, and the template still loads, without a
    // picture.
    if (look.frames) {
        if (auto sheet = ResourceLoader::Load<SpriteSheet>(look.art)) animation.Sprites = sheet->Sprites();
    } else if (SpritePtr sprite = ResourceLoader::LoadSprite(look.art)) {
        animation.Sprites = {sprite};
    }
    // Shows the first frame at once, since nothing plays until the effect starts it.
    if (!animation.Sprites.empty()) image.sprite(animation.Sprites.front());
}

}  // namespace

const std::vector<std::string>& EffectTemplates::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Look& look : Looks()) out.push_back(look.name);
        out.emplace_back(Zentro::Glimmark::Effects::AimEffect::TemplateName);
        for (const auto* family : {&HitEffects::TemplateNames(), &SpellEffects::TemplateNames(),
                                   &ShotEffects::TemplateNames(), &StagedEffects::TemplateNames()})
            out.insert(out.end(), family->begin(), family->end());
        return out;
    }();
    return names;
}

void EffectTemplates::Add(Resources& resources, const Look& look, std::function<void(Engine&, Node&)> more) {
    // Look and extra step are captured by value, because the builder runs long after the caller's
    // record is gone. The extra step comes second, so it can rely on the picture and the
    // animation.
    resources.AddTemplate(look.name, [look, more = std::move(more)](Engine& engine, Node& root) {
        Build(root, look);
        if (more) more(engine, root);
    });
}

void EffectTemplates::Register(Resources& resources) {
    for (const Look& look : Looks()) Add(resources, look);
    Zentro::Glimmark::Effects::AimEffect::RegisterTemplate(resources);
    HitEffects::RegisterTemplates(resources);
    SpellEffects::RegisterTemplates(resources);
    ShotEffects::RegisterTemplates(resources);
    StagedEffects::RegisterTemplates(resources);
}
