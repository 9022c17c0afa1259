/*
 * Builds the battle's overlay nodes and runs the fades, flicker and shake that effects ask for.
 * Build creates the nodes and stores references to them, and each later call looks its target up
 * again and does nothing to it when it is gone. Most overlays change through a single tween. The
 * enemy mask instead runs a coroutine for as long as its node is active, so the node's active flag
 * also serves as the flicker's on switch.
 */
#include "client/battle/effectlayer/BattleEffectLayer.h"

#include "battle/RandomHelper.h"
#include "client/battle/gems/ViewTweens.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/tween/Tweens.h"

using namespace Platform;
using Zentro::Glimmark::RandomHelper;

namespace {

// Flicker phases in milliseconds, from the views' own random source (a battle's course depends
// only on its seed and the player's moves, never on what the views draw).
int32_t Draw(int32_t min, int32_t max) { return min + RandomHelper::ViewSource().Random(max - min); }

}  // namespace

// A new reference field needs its own line here to be remapped with the others when the layer is
// cloned.
void BattleEffectLayer::RemapRefs(const CloneMap& m) {
    m.Remap(DamageLayer);
    m.Remap(HealingLayer);
    m.Remap(FlashLayer);
    m.Remap(EnemyBeatenMask);
    m.Remap(EnemyField);
}

BattleEffectLayer& BattleEffectLayer::Build(Engine& engine, Node& parent) {
    Node& node = engine.CreateNode("EffectLayer", &parent);
    RectTransform::Of(node).Stretch();
    auto& layer = node.AddComponent<BattleEffectLayer>();

    Node& field = engine.CreateNode("EnemyField", &node);
    RectTransform::Of(field).Set({0, 0.5f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    layer.EnemyField = &RectTransform::Of(field);

    // Created inactive, which ShowEnemyBeatenMask reads as "not flickering".
    Node& mask = engine.CreateNode("EnemyBeatenMask", &node, false);
    RectTransform::Of(mask).Set({0, 0.5f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& maskImage = mask.AddComponent<Image>();
    maskImage.color = {1, 0.25f, 0.2f, 0};
    maskImage.raycastTarget = false;
    // The flicker fades the image to full alpha; the group keeps the enemies visible under it.
    auto& maskGroup = mask.AddComponent<CanvasGroup>();
    maskGroup.alpha = MaskOpacity;
    maskGroup.blocksRaycasts = false;
    layer.EnemyBeatenMask = &maskImage;

    // The image keeps a fixed colour and only the group's alpha is faded. At group alpha 1 the
    // damage glow therefore shows at its own 0.35.
    auto glow = [&](const char* name, Color color) -> CanvasGroup& {
        Node& n = engine.CreateNode(name, &node);
        RectTransform::Of(n).Stretch();
        auto& image = n.AddComponent<Image>();
        image.color = color;
        // These overlays cover the whole screen, so they must not take the touches meant for the
        // gems and units below.
        image.raycastTarget = false;
        auto& group = n.AddComponent<CanvasGroup>();
        group.alpha = 0;
        group.blocksRaycasts = false;
        return group;
    };
    layer.DamageLayer = &glow("DamageLayer", {0.85f, 0.1f, 0.05f, 0.35f});
    layer.HealingLayer = &glow("HealingLayer", {0.3f, 1, 0.4f, 0.3f});

    Node& flash = engine.CreateNode("FlashLayer", &node);
    RectTransform::Of(flash).Stretch();
    auto& flashImage = flash.AddComponent<Image>();
    flashImage.color = {1, 1, 1, 0};
    flashImage.raycastTarget = false;
    layer.FlashLayer = &flashImage;
    return layer;
}

void BattleEffectLayer::ShowHealingLayer() {
    healingTween.Kill();
    if (CanvasGroup* g = HealingLayer.Get()) {
        // Moved behind its siblings in the list, so the overlay shown last is drawn on top.
        g->GetNode().SetAsLastSibling();
        healingTween = ViewTweens::Fade(*g, 1, HealingFadeIn);
    }
}

void BattleEffectLayer::HideHealingLayer() {
    healingTween.Kill();
    if (CanvasGroup* g = HealingLayer.Get()) healingTween = ViewTweens::Fade(*g, 0, GlowFadeOut);
}

void BattleEffectLayer::ShowDamageLayer() {
    damageTween.Kill();
    if (CanvasGroup* g = DamageLayer.Get()) {
        g->GetNode().SetAsLastSibling();
        damageTween = ViewTweens::Fade(*g, 1, DamageFadeIn);
    }
}

void BattleEffectLayer::HideDamageLayer() {
    damageTween.Kill();
    if (CanvasGroup* g = DamageLayer.Get()) damageTween = ViewTweens::Fade(*g, 0, GlowFadeOut);
}

void BattleEffectLayer::ShowEnemyBeatenMask() {
    Image* mask = EnemyBeatenMask.Get();
    if (!mask || mask->GetNode().ActiveSelf()) return;
    mask->GetNode().SetAsLastSibling();
    // The node must be active before the routine starts, because Flicker ends as soon as it finds
    // the mask inactive.
    mask->GetNode().SetActive(true);
    // A flicker hidden and shown again before its next test would run twice.
    flicker_.Stop();
    flicker_ = StartRoutine(Flicker());
}

void BattleEffectLayer::HideEnemyBeatenMask() {
    // The routine is not stopped here. It wakes from its wait, may start one more fade on the
    // hidden mask, and ends at its next test.
    maskTween_.Kill();
    if (Image* mask = EnemyBeatenMask.Get()) mask->GetNode().SetActive(false);
}

Routine BattleEffectLayer::Flicker() {
    // The mask is looked up again for each fade, since it may have gone during a wait.
    auto fade = [this](float to) {
        Image* mask = EnemyBeatenMask.Get();
        maskTween_.Kill();
        if (!mask) return;
        maskTween_ = ViewTweens::Alpha(*mask, to, MaskFade);
    };
    for (;;) {
        Image* mask = EnemyBeatenMask.Get();
        if (!mask || !mask->GetNode().ActiveSelf()) co_return;
        // The 0.05 s fade runs inside the wait: a draw of 800 gives 0.8 s from the start of one
        // fade to the next. Bright phases are longer than dark ones, so the red dominates.
        const int32_t bright = Draw(500, 1200);
        fade(1);
        co_await WaitSeconds{bright / 1000.0};
        const int32_t dark = Draw(200, 400);
        fade(0);
        co_await WaitSeconds{dark / 1000.0};
    }
}

void BattleEffectLayer::ShakeEnemyField(float duration) {
    // Completing puts the field back at rest before the new shake reads its position. A mere kill
    // would leave it displaced, and that offset would become the new centre.
    shakeTween.Complete();
    shakeTween = {};
    RectTransform* field = EnemyField.Get();
    if (!field) return;
    shakeTween = Tweens::Shake(
                     [field] {
                         return Vec3{field->anchoredPosition().x, field->anchoredPosition().y, 0};
                     },
                     [field](Vec3 v) {
                         field->anchoredPosition({v.x, v.y});
                     },
                     duration, {15, 15, 0}, 20, 90, false, true)
                     .SetTarget(field->GetNode());
}

void BattleEffectLayer::ShowFlashLayer(float duration) {
    Image* flash = FlashLayer.Get();
    if (!flash) return;
    // A second flash drops the first one's fade and starts again from full white.
    flashTween_.Kill();
    flash->GetNode().SetAsLastSibling();
    flash->color = {1, 1, 1, 1};
    flashTween_ = ViewTweens::Alpha(*flash, 0, duration).SetEase(Ease::Linear);
}

Vec3 BattleEffectLayer::PositionToEffectLayer(const RectTransform& unit) const {
    // Going through world space makes this work whichever parent the unit has.
    return GetNode().InverseTransformPoint(unit.GetNode().TransformPoint({0, 0, 0}));
}
