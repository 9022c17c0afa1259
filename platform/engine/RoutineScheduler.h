#pragma once
// The one scheduler of routines, resumed by the frame loop after the per-frame hooks.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/FrameTime.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Platform {

class Component;

struct RoutineState {
    enum class Wait { Frame, Scaled, Real, Until, Routine };

    RoutineScheduler* scheduler = nullptr;
    Routine::Handle coro;
    RoutineStep step;
    Ref<Component> host;

    Wait wait = Wait::Frame;
    int64_t frame = 0;  // frame of the wait: nothing resumes in it
    int64_t until = 0;  // microseconds, for the time waits
    std::function<bool()> until_done;
    std::shared_ptr<RoutineState> awaited;

    bool running = false;
    bool stopRequested = false;
    bool done = false;
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(const FrameTime& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Null handle (and a warning) when the host is inactive or being destroyed.
    RoutineHandle Start(Component& host, Routine routine);
    RoutineHandle Start(Component& host, RoutineStep step);
    void Stop(RoutineState& s);
    void StopAll(Component& host);

    void Advance();
    void Clear();
    size_t Count() const;
    const FrameTime& Time() const { return time_; }

private:
    RoutineHandle Launch(Component& host, std::shared_ptr<RoutineState> s);
    bool Ready(RoutineState& s);
    void Resume(RoutineState& s);
    void Finish(RoutineState& s);

    const FrameTime& time_;
    std::vector<std::shared_ptr<RoutineState>> list_;
    bool finished_ = false;
};

}  // namespace Platform
