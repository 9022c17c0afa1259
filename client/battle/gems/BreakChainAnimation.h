/*
 * Declares a pooled burst that animates itself but does not return itself to the pool; the caller
 * does that when the returned fade ends.
 */
#pragma once
// The burst when a chained gem is destroyed: it grows, then fades.
#include "client/ui/pool/IPoolItem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"
#include "platform/media/Resources.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"

class BreakChainAnimation : public Platform::Component, public IPoolItem {
    GLIM_COMPONENT(BreakChainAnimation)

public:
    static constexpr const char* Path = "Battle/BreakChainAnim";
    static constexpr float GrowTo = 200;
    static constexpr double GrowSeconds = 0.5;
    // Equal to GrowSeconds, so the fade begins just as the growth ends. Changing one alone makes
    // them overlap or leaves a pause.
    static constexpr double FadeDelay = 0.5;
    static constexpr double FadeSeconds = 0.1;

    static void RegisterTemplate(Platform::Resources& resources);

    // Returns the fade tween.
    Platform::Tween PlayBreakAnimation();

    void OnInstantiate() override;
    void OnDestroy() override {}

private:
    void Remember();

    bool remembered_ = false;
    Platform::Vec2 size_{};
};
