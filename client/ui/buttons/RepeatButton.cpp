/*
 * A press starts a routine that submits the button until the press is cancelled.
 */
#include "client/ui/buttons/RepeatButton.h"

using namespace Platform;

void RepeatButton::OnPointerDown(PointerEventData& e) {
    // Ends any earlier repeat, so a second press cannot leave two routines submitting.
    CancelRepeat();
    press_ = e;
    repeat_ = StartRoutine(Repeat());
}

void RepeatButton::OnPointerUp(PointerEventData&) { CancelRepeat(); }

void RepeatButton::CancelRepeat() {
    press_.reset();
    repeat_.Stop();
}

Routine RepeatButton::Repeat() {
    co_await WaitSeconds{InitDelay};
    while (press_) {
        if (Button* b = button.Get()) b->OnSubmit();
        co_await WaitSeconds{RepeatInterval};
    }
}
