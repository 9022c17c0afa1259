/*
 * Keeps the pointer and key state of the process up to date from queued events. In each frame
 * BeginFrame has to come before the events are passed to Apply, because it wipes what the last
 * frame reported; queuing alone changes no state.
 */
#include "platform/ui/Input.h"

#include <algorithm>

namespace Platform {

bool Input::GetKeyUp(KeyCode key) { return std::find(keysUp_.begin(), keysUp_.end(), key) != keysUp_.end(); }

void Input::QueuePointer(InputEvent::Kind kind, Vec2 position, int pointerId) {
    InputEvent e;
    e.kind = kind;
    e.position = position;
    e.pointerId = pointerId;
    queue_.push_back(std::move(e));
}

void Input::QueueKey(KeyCode key, bool down) {
    InputEvent e;
    e.kind = down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
    e.key = key;
    queue_.push_back(std::move(e));
}

// The held button and the position carry over between frames. A press and release within one frame
// leave both flags set while held_ is already false.
void Input::BeginFrame() {
    pressedThisFrame_ = releasedThisFrame_ = false;
    keysUp_.clear();
}

void Input::Apply(const InputEvent& e) {
    // With multi-touch off only the first pointer counts.
    if (e.pointerId != 0 && !multiTouch_ &&
        (e.kind == InputEvent::Kind::PointerDown || e.kind == InputEvent::Kind::PointerMove ||
         e.kind == InputEvent::Kind::PointerUp))
        return;
    switch (e.kind) {
        case InputEvent::Kind::PointerDown:
            position_ = e.position;
            held_ = true;
            pressedThisFrame_ = true;
            break;
        case InputEvent::Kind::PointerMove: position_ = e.position; break;
        case InputEvent::Kind::PointerUp:
            position_ = e.position;
            held_ = false;
            releasedThisFrame_ = true;
            break;
        // Key releases are collected in a list, so several in one frame are all seen; KeyDown and
        // Text change nothing here.
        case InputEvent::Kind::KeyUp: keysUp_.push_back(e.key); break;
        default: break;
    }
}

void Input::Reset() {
    position_ = {};
    held_ = pressedThisFrame_ = releasedThisFrame_ = false;
    multiTouch_ = true;
    keysUp_.clear();
    queue_.clear();
}

}  // namespace Platform
