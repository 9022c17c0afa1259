#pragma once
// How long the battle has lasted, from the moment the mode asked the server to begin it: scaled
// frame time while it runs, plus the real length of every pause. The context sends it as the
// client's battle time.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/FrameTime.h"

class BattleClock : public Platform::Component {
    GLIM_COMPONENT(BattleClock)

public:
    float Elapsed() const;
    // Elapsed in whole milliseconds, truncated from the exact count (a float's 0.35 s is not 349 ms).
    int64_t ElapsedMilliseconds() const { return elapsedUs_ / 1000; }
    void SetupBeginOffset(float begin);

    // Pauses nest; the outermost Pause to its matching Resume counts once. A Resume with no pause
    // outstanding is ignored, so an unmatched one neither adds time nor cancels a later Pause.
    void Pause();
    void Resume();
    int32_t PauseCount() const { return pauseFlag_; }

    // The battle's milliseconds of a frame: the scaled frame time truncated, the fraction dropped
    // and not carried (the core's clock runs behind real time by that much, as the server expects).
    static int32_t FrameMilliseconds(const Platform::FrameTime& time);

protected:
    void OnFrame() override;
    void OnAppPause(bool paused) override;

private:
    int64_t NowUs() const;

    // Whole microseconds, as the engine counts frames: a long battle drifts nothing.
    int64_t elapsedUs_ = 0;
    int32_t pauseFlag_ = 0;
    // Monotonic: a wall-clock step during a pause changes nothing.
    int64_t pauseTimeUs_ = 0;
    bool appPaused_ = false;
};
