#pragma once
// The input of the process, as the frame sees it: the pointer position and buttons, the keys
// released in this frame and the touch switch. Devices (the window, a test) queue raw events;
// the input step of each frame applies them in order.
#include <string>
#include <vector>

#include "platform/engine/Vector.h"

namespace Platform {

enum class KeyCode { None, Escape, Return, Backspace };

struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text };
    Kind kind = Kind::PointerMove;
    int pointerId = 0;
    Vec2 position{};  // pixels, origin bottom-left
    KeyCode key = KeyCode::None;
    std::string text;
};

class Input {
public:
    static Vec2 mousePosition() { return position_; }
    static bool GetMouseButton(int button) { return button == 0 && held_; }
    static bool GetMouseButtonDown(int button) { return button == 0 && pressedThisFrame_; }
    static bool GetMouseButtonUp(int button) { return button == 0 && releasedThisFrame_; }
    static bool GetKeyUp(KeyCode key);
    static bool multiTouchEnabled() { return multiTouch_; }
    static void multiTouchEnabled(bool on) { multiTouch_ = on; }

    static void Queue(InputEvent e) { queue_.push_back(std::move(e)); }
    static void QueuePointer(InputEvent::Kind kind, Vec2 position, int pointerId = 0);
    static void QueueKey(KeyCode key, bool down);

    // --- the input step
    static void BeginFrame();
    static std::vector<InputEvent>& Pending() { return queue_; }
    // Applies one event to the state (done by the event system, in order, before dispatching it).
    static void Apply(const InputEvent& e);
    static void Reset();

private:
    static inline Vec2 position_{};
    static inline bool held_ = false, pressedThisFrame_ = false, releasedThisFrame_ = false;
    static inline bool multiTouch_ = true;
    static inline std::vector<KeyCode> keysUp_;
    static inline std::vector<InputEvent> queue_;
};

}  // namespace Platform
