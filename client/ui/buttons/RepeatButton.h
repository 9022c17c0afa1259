#pragma once
// A button that submits again and again while held: first after InitDelay seconds, then every
// RepeatInterval seconds, until the pointer goes up or the component is disabled. The ordinary
// click on release stays the button's own.
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"

class RepeatButton : public Platform::Component, public Platform::IPointerDownHandler, public Platform::IPointerUpHandler {
    GLIM_COMPONENT(RepeatButton)

public:
    RepeatButton() = default;
    RepeatButton(const RepeatButton& o) : Component(o), InitDelay(o.InitDelay), RepeatInterval(o.RepeatInterval) {}

    float InitDelay = 0.5f;
    float RepeatInterval = 0.2f;
    Platform::Ref<Platform::Button> button;

    void OnPointerDown(Platform::PointerEventData& e) override;
    void OnPointerUp(Platform::PointerEventData& e) override;
    // Stops the repeat and forgets the press.
    void CancelRepeat();
    bool IsPressed() const { return press_.has_value(); }

protected:
    void OnFirstFrame() override { button = GetNode().GetComponent<Platform::Button>(); }
    void OnDisabled() override { CancelRepeat(); }

private:
    Platform::Routine Repeat();

    std::optional<Platform::PointerEventData> press_;
    Platform::RoutineHandle repeat_;
};
