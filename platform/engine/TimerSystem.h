#pragma once
// One-shot timers on real time (the engine's monotonic clock), so a battle paused at time scale 0
// does not stop a request time-out. The component's per-frame hook visits the timers from the last
// registered to the first and fires each whose interval has passed, once, then drops it. A timer
// never fires in the frame it was registered in (so one of interval 0 fires in the next frame), and
// the timers die with their host component.
#include <any>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Component.h"

namespace Platform {

class TimerSystem final : public Component {
    GLIM_COMPONENT(TimerSystem)

public:
    using Callback = std::function<void(const std::any&)>;

    void Register(int32_t intervalMs, std::any state, Callback callback);
    size_t Count() const { return timers_.size(); }

protected:
    void OnFrame() override;

private:
    struct Timer {
        int32_t intervalMs;
        std::any state;
        Callback callback;
        int64_t beginUs;
        int64_t frame;
    };
    std::vector<Timer> timers_;
    int64_t nextDueUs_ = INT64_MAX;  // no timer is due before this moment
};

}  // namespace Platform
