#pragma once
// Runs an engine without a window or a real clock: each frame moves the monotonic clock by one
// frame of the target frame rate (1/60 s, or 1 s at the paused rate of 1), spread so that n frames
// at f frames per second last exactly n/f s. The wall clock moves only when told.
#include <cstdint>

#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"

namespace Platform {

class HeadlessStepper {
public:
    explicit HeadlessStepper(int64_t wallMs = 1700000000000);

    Engine& GetEngine() { return engine_; }
    ManualClock& GetClock() { return clock_; }

    void Step(int frames = 1);
    // Frames until at least `seconds` of real time have passed.
    void StepSeconds(double seconds);
    // Length of the next frame.
    int64_t NextFrameUs() const;

    void AdvanceWallMs(int64_t ms) { clock_.AdvanceWallMs(ms); }
    void SetWallMs(int64_t ms) { clock_.SetWallMs(ms); }

    void Pause(bool paused) { engine_.RaisePause(paused); }
    void Focus(bool focused) { engine_.RaiseFocus(focused); }
    void Quit() { engine_.RaiseQuit(); }

private:
    int Fps() const;

    ManualClock clock_;
    Engine engine_;
    int64_t carry_ = 0;
    int carryFps_ = 0;
};

}  // namespace Platform
