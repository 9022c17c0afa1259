#pragma once
// A toggle's label in CheckedColor while the toggle is on and NormalColor while it is off.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

class ToggleTextColor : public Platform::Component {
    GLIM_COMPONENT(ToggleTextColor)

public:
    Platform::Ref<Platform::Text> Text;
    Platform::Color NormalColor{1, 1, 1, 1};
    Platform::Color CheckedColor{1, 1, 1, 1};
    Platform::Ref<Platform::Toggle> toggle;

    void RemapRefs(const Platform::CloneMap& m) override {
        m.Remap(Text);
        m.Remap(toggle);
    }

    void RefreshColor();

protected:
    void OnFirstFrame() override;
};
