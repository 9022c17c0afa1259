#pragma once
// The battle's one screen-wide layer for effects: every effect picture is parented to it or to a
// unit, and it owns the overlays effects switch on and off (healing and damage glows, the white
// flash, the flickering mask over the enemies) and the shake of the enemy field. Each show or hide
// replaces the running fade of its overlay, so the last call wins.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Platform {
class Engine;
}

class BattleEffectLayer : public Platform::Component {
    GLIM_COMPONENT(BattleEffectLayer)

public:
    static constexpr float HealingFadeIn = 0.5f;
    static constexpr float DamageFadeIn = 0.2f;
    static constexpr float GlowFadeOut = 0.5f;
    static constexpr float MaskFade = 0.05f;
    // How strongly the red of a bright flicker phase covers the enemy side.
    static constexpr float MaskOpacity = 0.35f;

    // Starts hidden (alpha 0).
    Platform::Ref<Platform::CanvasGroup> DamageLayer;
    Platform::Ref<Platform::CanvasGroup> HealingLayer;
    Platform::Ref<Platform::Image> FlashLayer;
    // Starts inactive.
    Platform::Ref<Platform::Image> EnemyBeatenMask;
    Platform::Ref<Platform::RectTransform> EnemyField;

    void RemapRefs(const Platform::CloneMap& m) override;

    // A full-screen layer under `parent` with its overlays made inside (glows and flash stretched
    // over it, the mask and the enemy field over the upper half, where the enemies stand).
    static BattleEffectLayer& Build(Platform::Engine& engine, Platform::Node& parent);

    void ShowHealingLayer();
    void HideHealingLayer();
    void ShowDamageLayer();
    void HideDamageLayer();
    // A second show while the mask flickers changes nothing; the hide ends it at once for all.
    void ShowEnemyBeatenMask();
    void HideEnemyBeatenMask();
    // Completes a running shake first (the field snaps back), then shakes for `duration` seconds.
    void ShakeEnemyField(float duration);
    // A white flash that fades out linearly over `duration` seconds.
    void ShowFlashLayer(float duration);
    // The unit's origin in this layer's local coordinates.
    Platform::Vec3 PositionToEffectLayer(const Platform::RectTransform& unit) const;

private:
    Platform::Routine Flicker();

    Platform::Tween damageTween;
    Platform::Tween healingTween;
    Platform::Tween shakeTween;
    Platform::Tween maskTween_;
    Platform::Tween flashTween_;
    Platform::RoutineHandle flicker_;
};
