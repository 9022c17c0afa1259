#include "platform/engine/TimerSystem.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace Platform {

namespace {
int64_t DueUs(int64_t beginUs, int32_t intervalMs) { return beginUs + static_cast<int64_t>(intervalMs) * 1000; }
}  // namespace

void TimerSystem::Register(int32_t intervalMs, std::any state, Callback callback) {
    if (!callback) return;
    Engine& e = GetEngine();
    const int64_t now = e.GetClock().MonotonicUs();
    timers_.push_back({intervalMs, std::move(state), std::move(callback), now, e.Time().frameCount});
    nextDueUs_ = std::min(nextDueUs_, DueUs(now, intervalMs));
}

void TimerSystem::OnFrame() {
    Engine& e = GetEngine();
    const int64_t now = e.GetClock().MonotonicUs();
    // Request time-outs wait long after their replies came: most frames have nothing due and end
    // here rather than visiting every waiting timer.
    if (now < nextDueUs_) return;
    nextDueUs_ = INT64_MIN;  // a callback that ends this frame early leaves the next one to look again
    const int64_t frame = e.Time().frameCount;
    for (size_t i = timers_.size(); i-- > 0;) {
        if (i >= timers_.size()) continue;
        Timer& t = timers_[i];
        if (t.frame >= frame || now - t.beginUs < static_cast<int64_t>(t.intervalMs) * 1000) continue;
        Timer fired = std::move(t);
        timers_.erase(timers_.begin() + static_cast<std::ptrdiff_t>(i));
        Engine::Call([&] { fired.callback(fired.state); });
        if (IsBeingDestroyed() || !IsActiveAndEnabled()) return;
    }
    int64_t next = INT64_MAX;
    for (const Timer& t : timers_) next = std::min(next, DueUs(t.beginUs, t.intervalMs));
    nextDueUs_ = next;
}

}  // namespace Platform
