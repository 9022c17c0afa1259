#pragma once
// The client's estimate of the server clock, the regeneration of energy, skill points and bread,
// and the one-shot countdowns of town tasks, free chests and the arena cool-down. Ticked first in
// every frame; restarted by replies, which may arrive on a pool thread.
//
// Every read and write of the timer list and of its timers happens under one lock; the player
// record is written and timerEvent raised only after the lock is released, so a handler may call
// back in. Times are read from an injected clock.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "dataengine/ITimerManage.h"
#include "dataengine/TimeInfo.h"
#include "model/account/UserTown.h"
#include "model/core/TypeOf.h"
#include "model/game/DailyRecords.h"
#include "model/session/TreasureObject.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Event.h"

namespace Zentro::Glimmark::DataEngine {

class TimerManager final : public ITimerManage {
public:
    using TimeList = std::vector<TimeInfo>;
    // The timers that were running at the tick (those that just ended included), as copies.
    using TimerEventHandler = Platform::Event<const TimeList&>;

    // The process-wide manager on the system clock, registered as the road's ITimerManage.
    static TimerManager& SharedInstance();

    // `clock` (not owned) must outlive the manager; null is the system clock. Not registered.
    explicit TimerManager(const Platform::Clock* clock = nullptr);
    ~TimerManager() override;
    TimerManager(const TimerManager&) = delete;
    TimerManager& operator=(const TimerManager&) = delete;

    // While set, the tick does nothing: a reply's values are being written.
    bool isUpdateTimer() const override { return isUpdateTimer_.load(std::memory_order_acquire); }
    void isUpdateTimer(bool value) override { isUpdateTimer_.store(value, std::memory_order_release); }

    // ---- the server clock (all times ms since 1970)
    int64_t getServerTime() const;
    void ResetLocalTick(int64_t serverTime);

    // ---- point timers. A time of 0 or below leaves that timer as it was (the delta did not
    // restart it).
    void ResetUserTick(int64_t serverTime, int64_t energyTime, int64_t skillTime, int64_t breadTime) override;
    void resetEnergyTime(int64_t energyTime);
    void resetSkillTime(int64_t skillTime);
    void resetBreadTime(int64_t breadTime);

    // ---- countdowns: each replaces every timer of its kind; a null list only removes them.
    void resetTownTimer(int64_t serverTime, const Model::List<Model::Ptr<Model::UserTown>>* townTasks) override;
    void resetTreasureTimer(int64_t serverTime, const Model::List<Model::Ptr<Model::TreasureObject>>* list) override;
    void ResetPvpTimer(int64_t serverTime, int64_t pvpTime) override;

    // ---- controls
    void StartTimerTick(LastTimeType timeType, int32_t sourceId) override;
    void StopTimerTick(LastTimeType timeType, int32_t sourceId) override;
    // Every timer of the kind with that source, or of the kind at all for a source of 0 or less.
    void RemoveTimerTick(LastTimeType timeType, int32_t sourceId) override;

    TimeList getTimeList() const;

    // The frame tick.
    void DoTimeTick();

    // Ms left in the current period of that timer; 0 when there is none or it does not run.
    int64_t GetLastTime(LastTimeType timeType, int32_t sourceId) const;
    // Ms until the energy is full; 0 when it does not regenerate.
    int64_t getEnergyLastTime() const;
    // The design rows of the running town tasks, each with its lastTime set; the rows are the shared
    // records of the design data.
    Model::List<Model::Ptr<Model::TownTask>> GetTownLastTime() const;

    TimerEventHandler& timerEvent() { return timerEvent_; }

private:
    struct PointKind;
    static const PointKind* KindOf(LastTimeType type);
    void ResetPointTimer(const PointKind& kind, int64_t time);
    // Under the lock: the first timer of that kind and source, or null.
    TimeInfo* Find(LastTimeType timeType, int32_t sourceId);
    const TimeInfo* Find(LastTimeType timeType, int32_t sourceId) const;
    void RemoveLocked(LastTimeType timeType, int32_t sourceId);
    int64_t LocalNow() const;
    int64_t ServerNowLocked() const;
    static int64_t LastTimeOf(const TimeInfo& t, int64_t now);

    const Platform::Clock* clock_;
    mutable std::mutex timerHelper_;
    int64_t serverTime_ = 0;
    int64_t localTime_ = 0;
    TimeList timeList_;
    std::atomic<bool> isUpdateTimer_{false};
    TimerEventHandler timerEvent_;
};

}  // namespace Zentro::Glimmark::DataEngine
