#pragma once
// A floating damage or healing number: pops, settles, rises and goes back to the pool. Its
// animation runs on the view system (the UI root), not on the battle, so a number outlives the
// effect that showed it and stops only with its own object.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"
#include "platform/ui/Text.h"

namespace Platform {
class Resources;
}

class DamageText : public Platform::Component {
    GLIM_COMPONENT(DamageText)

public:
    // The pooled template the scene registers (Battle.DamageTextPrefab).
    static constexpr const char* Path = "DamageTextPrefab";
    static void RegisterTemplate(Platform::Resources& resources);

    // The colours of a damage number and of a healing number (top over bottom).
    static constexpr Platform::Color DamageTop{255 / 255.f, 250 / 255.f, 101 / 255.f, 1};
    static constexpr Platform::Color DamageBottom{251 / 255.f, 95 / 255.f, 18 / 255.f, 1};
    static constexpr Platform::Color HealingTop{229 / 255.f, 255 / 255.f, 13 / 255.f, 1};
    static constexpr Platform::Color HealingBottom{14 / 255.f, 239 / 255.f, 46 / 255.f, 1};

    static constexpr double NormalSeconds = 0.55;
    static constexpr double CriticalSeconds = 0.65;

    // How far the number rises, in the layer's units.
    float raise = 0;

    void Setup(const std::string& displayText, int fontSize, Platform::Color color1, Platform::Color color2,
               float raise);
    // Normal numbers live 0.55 s, critical ones 0.65 s and end 1.5 times as large.
    void PlayDamageAnimation(bool isCritical);

    // Looked up once, then kept.
    Platform::Text* Text();

    void RemapRefs(const Platform::CloneMap& m) override { m.Remap(text); }

private:
    Platform::Routine Animate(bool isCritical);

    Platform::Ref<Platform::Text> text;
};
