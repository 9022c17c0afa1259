/*
 * Reads the standard system clock for wall time and the steady clock for intervals, cut to whole
 * units.
 */
#include "platform/engine/Clock.h"

#include <chrono>

namespace Platform {

int64_t SystemClock::WallMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::MonotonicUs() const {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace Platform
