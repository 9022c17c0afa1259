#pragma once
// A combo counter of the battle screen: it shows the number and pulses when it grows.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"

class BattleCombo : public Platform::Component {
    GLIM_COMPONENT(BattleCombo)

public:
    static constexpr float PulseScale = 1.5f;
    static constexpr double PulseSeconds = 0.1;

    Platform::Ref<Platform::Text> ComboText;

    void RemapRefs(const Platform::CloneMap& m) override { m.Remap(ComboText); }
    // A counter under `parent` (a template piece when `parent` is one), showing nothing until set.
    static BattleCombo& Build(Platform::Engine& engine, Platform::Node& parent);

    int32_t Combo() const { return combo; }
    void Combo(int32_t value);

private:
    int32_t combo = 0;
    Platform::Tween tween;
};
