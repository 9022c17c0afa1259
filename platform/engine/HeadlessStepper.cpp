/*
 * Steps an engine on a manual clock, moving time forward by one frame before each engine frame
 * runs. Division remainders carry over between steps, so whole-microsecond frames add up without
 * drift.
 */
#include "platform/engine/HeadlessStepper.h"

namespace Platform {

HeadlessStepper::HeadlessStepper(int64_t wallMs) : clock_(wallMs, 0), engine_(clock_) {}

int HeadlessStepper::Fps() const { return engine_.TargetFrameRate() > 0 ? engine_.TargetFrameRate() : 60; }

// Repeats the arithmetic of Step without storing anything; a carry left from another rate counts
// as 0, just as Step would drop it.
int64_t HeadlessStepper::NextFrameUs() const {
    const int fps = Fps();
    const int64_t carry = fps == carryFps_ ? carry_ : 0;
    return (1000000 + carry) / fps;
}

void HeadlessStepper::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        const int fps = Fps();
        if (fps != carryFps_) {
            carry_ = 0;
            carryFps_ = fps;
        }
        // At 60 fps the frames last 16666, 16667 and 16667 us with carries 40, 20 and 0, so three
        // frames make exactly 50000 us.
        const int64_t whole = 1000000 + carry_;
        carry_ = whole % fps;
        clock_.AdvanceMonotonicUs(whole / fps);
        engine_.RunFrame();
    }
}

void HeadlessStepper::StepSeconds(double seconds) {
    // The rate is read anew each frame, so the frame count follows a rate change on the way; zero
    // seconds runs no frame.
    const int64_t end = clock_.MonotonicUs() + SecondsToUs(seconds);
    while (clock_.MonotonicUs() < end) Step(1);
}

}  // namespace Platform
