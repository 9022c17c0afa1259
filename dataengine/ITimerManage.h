#pragma once
// What the request road and the API classes need of the timer manager: the flag that pauses the
// per-frame timer tick while a reply's values reach the account, the restart of the point timers,
// the pause and resume of one timer (the skill batch holds skill-point regeneration while it
// collects), and the town-task and chest countdowns that their list replies rebuild. The timer
// manager registers itself; tests register a fake. Main thread.
#include <atomic>
#include <cstdint>

#include "dataengine/TimeInfo.h"
#include "model/core/TypeOf.h"

namespace Zentro::Glimmark::Model {
class UserTown;
class TreasureObject;
}  // namespace Zentro::Glimmark::Model

namespace Zentro::Glimmark::DataEngine {

class ITimerManage {
public:
    virtual ~ITimerManage() = default;

    virtual bool isUpdateTimer() const = 0;
    virtual void isUpdateTimer(bool value) = 0;
    // Sets the server clock and restarts the energy, skill-point and bread timers.
    virtual void ResetUserTick(int64_t serverTime, int64_t energyTime, int64_t skillTime, int64_t breadTime) = 0;
    virtual void StartTimerTick(LastTimeType timeType, int32_t sourceId) = 0;
    virtual void StopTimerTick(LastTimeType timeType, int32_t sourceId) = 0;
    // Rebuild every countdown of their kind from a list reply; a null list only removes them.
    virtual void resetTownTimer(int64_t serverTime, const Model::List<Model::Ptr<Model::UserTown>>* townTasks) = 0;
    virtual void resetTreasureTimer(int64_t serverTime, const Model::List<Model::Ptr<Model::TreasureObject>>* list) = 0;
    // The arena countdown: restarted from the cool-down stamp, or removed with every other timer of
    // a kind (all of them for a source of 0 or less).
    virtual void ResetPvpTimer(int64_t serverTime, int64_t pvpTime) = 0;
    virtual void RemoveTimerTick(LastTimeType timeType, int32_t sourceId) = 0;

    // Null until one is registered; not owned.
    static ITimerManage* Current() { return current_.load(std::memory_order_acquire); }
    static void Register(ITimerManage* timers) { current_.store(timers, std::memory_order_release); }

private:
    static inline std::atomic<ITimerManage*> current_{nullptr};
};

}  // namespace Zentro::Glimmark::DataEngine
