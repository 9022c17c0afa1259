#pragma once
// The input event system: an object whose component, while active, turns the frame's input into
// pointer events (down, up, click, drags) on what the raycast hits, and keys into the focused
// input field. Without an active one, input still updates Input but reaches no control.
#include "platform/engine/Component.h"
#include "platform/ui/Input.h"
#include "platform/ui/PointerEvents.h"

namespace Platform {

class InputField;

class EventSystem : public Component {
    GLIM_COMPONENT(EventSystem)

public:
    int pixelDragThreshold = 10;

    static EventSystem* Current() { return current_.Get(); }
    // The input step: applies the queued input events in order.
    static void ProcessFrame(Engine& engine);
    // Whether a UI element lies under the current pointer position.
    static bool IsHitUI();

    void Focus(InputField* field);
    InputField* Focused() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Handle(Engine& engine, const InputEvent& e);
    void PointerDown(Engine& engine, Vec2 p);
    void PointerMove(Engine& engine, Vec2 p);
    void PointerUp(Engine& engine, Vec2 p);

    PointerEventData pointer_;
    bool pressed_ = false;
    Ref<Component> focused_;
    static inline Ref<EventSystem> current_;
};

}  // namespace Platform
