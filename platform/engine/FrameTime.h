#pragma once
// The clocks of the frame being run: whole microseconds, so time waits count exactly.
#include <cstdint>

namespace Platform {

struct FrameTime {
    int64_t frameCount = 0;     // frames run so far; the first frame is 1
    int64_t realDeltaUs = 0;    // monotonic clock since the previous frame
    int64_t scaledDeltaUs = 0;  // the same times the time scale
    int64_t realTimeUs = 0;     // sums of the deltas since the engine started
    int64_t scaledTimeUs = 0;

    float DeltaTime() const { return static_cast<float>(scaledDeltaUs) * 1e-6f; }
    float UnscaledDeltaTime() const { return static_cast<float>(realDeltaUs) * 1e-6f; }
    double Time() const { return static_cast<double>(scaledTimeUs) * 1e-6; }
    double UnscaledTime() const { return static_cast<double>(realTimeUs) * 1e-6; }
};

// Seconds to whole microseconds, rounded.
int64_t SecondsToUs(double seconds);

}  // namespace Platform
