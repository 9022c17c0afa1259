#pragma once
// Press feedback on a control: it swells a little while pressed and springs back when let go,
// only while the control is interactable.
#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"
#include "platform/ui/PointerEvents.h"

class PopAnimation : public Platform::Component, public Platform::IPointerDownHandler, public Platform::IPointerUpHandler {
    GLIM_COMPONENT(PopAnimation)

public:
    Platform::Vec2 InitScale{1, 1};
    Platform::Vec2 Scale{1.05f, 1.05f};
    bool IsIndependentUpdate = false;

    // After the control's own pointer handling (the sound host's).
    int HandlerOrder() const override { return 1; }
    void OnPointerDown(Platform::PointerEventData& e) override;
    void OnPointerUp(Platform::PointerEventData& e) override;

private:
    bool Interactable() const;
};
