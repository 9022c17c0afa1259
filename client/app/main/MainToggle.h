#pragma once
// The slide-out menu's toggle: on slides the menu in, off slides it back; a disabled toggle
// switches off.
#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"

class MainToggle : public Platform::Component {
    GLIM_COMPONENT(MainToggle)

public:
    Platform::Ref<Platform::RectTransform> Menu;

    void RemapRefs(const Platform::CloneMap& m) override { m.Remap(Menu); }

    static constexpr Platform::Vec2 OpenPosition{380, 0};
    static constexpr Platform::Vec2 ClosedPosition{-260, 0};

    // Bound to the toggle's onValueChanged in the scene.
    void OnValueChanged(bool isOn);

protected:
    void OnDisabled() override;
};
