#pragma once
// What the request road needs of the timer manager: the flag that pauses the per-frame timer tick
// while a reply's values reach the account, and the restart of the point timers. The timer manager
// registers itself; tests register a fake. Main thread.
#include <atomic>
#include <cstdint>

namespace Zentro::Glimmark::DataEngine {

class ITimerManage {
public:
    virtual ~ITimerManage() = default;

    virtual bool isUpdateTimer() const = 0;
    virtual void isUpdateTimer(bool value) = 0;
    // Sets the server clock and restarts the energy, skill-point and bread timers.
    virtual void ResetUserTick(int64_t serverTime, int64_t energyTime, int64_t skillTime, int64_t breadTime) = 0;

    // Null until one is registered; not owned.
    static ITimerManage* Current() { return current_.load(std::memory_order_acquire); }
    static void Register(ITimerManage* timers) { current_.store(timers, std::memory_order_release); }

private:
    static inline std::atomic<ITimerManage*> current_{nullptr};
};

}  // namespace Zentro::Glimmark::DataEngine
