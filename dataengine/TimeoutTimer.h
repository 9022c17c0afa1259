#pragma once
// The one-shot time-outs of transfers that no frame loop drives (no view bridge, or no UI root):
// one background thread waits for the earliest deadline and hands each expiry to the main-thread
// queue (ReplyDispatcher), where the transport decides whether it still matters.
#include <cstdint>
#include <functional>

namespace Zentro::Glimmark::DataEngine {

class TimeoutTimer {
public:
    using Id = uint64_t;
    // Calls `expired` on the main thread once `ms` milliseconds have passed, unless cancelled.
    static Id Start(int64_t ms, std::function<void()> expired);
    // Harmless for an id that has fired or was cancelled.
    static void Cancel(Id id);
    static size_t Pending();
};

}  // namespace Zentro::Glimmark::DataEngine
