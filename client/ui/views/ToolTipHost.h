#pragma once
// Shows a tooltip beside its own rectangle while it is pressed.
#include "client/ui/views/ToolTip.h"
#include "platform/ui/PointerEvents.h"

class ToolTipHost : public Platform::Component, public Platform::IPointerDownHandler, public Platform::IPointerUpHandler {
    GLIM_COMPONENT(ToolTipHost)

public:
    // The tooltip template copied on each press.
    Platform::Ref<class ::ToolTip> ToolTip;
    enum ::ToolTipPosition ToolTipPosition = ::ToolTipPosition::Top;
    Platform::Ref<class ::ToolTip> tip;

    void RemapRefs(const Platform::CloneMap& m) override {
        m.Remap(ToolTip);
        m.Remap(tip);
    }

    void OnPointerDown(Platform::PointerEventData& e) override;
    void OnPointerUp(Platform::PointerEventData& e) override;
};
