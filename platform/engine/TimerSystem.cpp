#include "platform/engine/TimerSystem.h"

#include "platform/engine/Engine.h"

namespace Platform {

void TimerSystem::Register(int32_t intervalMs, std::any state, Callback callback) {
    if (!callback) return;
    Engine& e = GetEngine();
    timers_.push_back(
        {intervalMs, std::move(state), std::move(callback), e.GetClock().MonotonicUs(), e.Time().frameCount});
}

void TimerSystem::OnFrame() {
    Engine& e = GetEngine();
    const int64_t now = e.GetClock().MonotonicUs();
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
}

}  // namespace Platform
