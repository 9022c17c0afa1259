/*
 * Keeps one list of timers and measures it against an estimated server clock: the last server time
 * taken from a reply plus the local time passed since. The reset methods turn reply values into
 * timers, and the tick works out from a running timer's begin time what it has earned or whether
 * it is over. Nothing is added up from tick to tick, so a late or skipped tick loses no time. The
 * tick collects its results under the lock, releases it, writes them to the player record and the
 * town tasks, and raises the event last.
 */
#include "dataengine/TimerManager.h"

#include <algorithm>

#include "model/account/AccData.h"
#include "model/account/ProviderManage.h"
#include "model/data/GameConst.h"
#include "model/game/GameData.h"

namespace Zentro::Glimmark::DataEngine {

using Model::AccData;
using Model::GameConst;
using Model::Ptr;
using Model::UserDetail;

namespace {

constexpr int32_t TaskRunning = 2;
constexpr int32_t TaskDone = 3;
// Being 64-bit, these two widen a product before it is computed: 40000 minutes make 2400000000 ms,
// more than a 32-bit int holds.
constexpr int64_t MinuteMs = 60000;
constexpr int64_t SecondMs = 1000;
constexpr int64_t LatestServerTime = 253402300799999;  // 9999-12-31 23:59:59.999

Model::IDataManage* Data() { return Model::ProviderManage::SharedInstance()->DataManage(); }

// The returned Ptr shares ownership, so the record stays alive for the caller even if the account
// drops it meanwhile.
Ptr<UserDetail> PlayerRecord() {
    Model::IDataManage* dm = Data();
    AccData* acc = dm ? dm->AccInfo() : nullptr;
    return acc ? acc->UserInfo() : nullptr;
}

const GameConst* Constants() {
    Model::IDataManage* dm = Data();
    return dm ? dm->GameConfig() : nullptr;
}

const Model::DailyDictionary* Daily() {
    Model::IDataManage* dm = Data();
    Model::GameData* game = dm ? dm->GameInfo() : nullptr;
    return game ? game->Daily().get() : nullptr;
}

// Whole intervals in the 64-bit difference; a negative difference (a begin time ahead of the
// clock) gains nothing rather than taking points away.
int64_t Gained(int64_t now, int64_t beginTime, int64_t interval) {
    if (now <= beginTime) return 0;
    // The interval must not be 0 here; the tick tests for a positive one before it calls.
    return (now - beginTime) / interval;
}

const Platform::Clock& SystemClockInstance() {
    static const Platform::SystemClock clock;
    return clock;
}

}  // namespace

// What the reset and the tick need to know about one kind of point, so that the same code serves
// energy, skill points and bread. The lambdas in KindOf capture nothing and therefore convert to
// these plain function pointers.
struct TimerManager::PointKind {
    LastTimeType type;
    int64_t (*interval)(const GameConst&);
    int32_t (*value)(const UserDetail&);
    int32_t (*limit)(const UserDetail&);
    void (*set)(UserDetail&, int32_t);
};

TimerManager& TimerManager::SharedInstance() {
    static TimerManager* instance = [] {
        auto* timers = new TimerManager();  // lives to the end of the process
        ITimerManage::Register(timers);
        return timers;
    }();
    return *instance;
}

TimerManager::TimerManager(const Platform::Clock* clock) : clock_(clock ? clock : &SystemClockInstance()) {}

// A manager that is not the registered one leaves the registration of the other alone.
TimerManager::~TimerManager() {
    if (ITimerManage::Current() == this) ITimerManage::Register(nullptr);
}

int64_t TimerManager::LocalNow() const { return clock_->WallMs(); }

// Before the first reset both stored times are 0, which makes this the local clock. With server
// time 5000 taken at local 1000, a local 1300 gives 5300. Without the lock a reset could change
// one of the pair between the two reads.
int64_t TimerManager::ServerNowLocked() const { return serverTime_ + (LocalNow() - localTime_); }

int64_t TimerManager::getServerTime() const {
    std::lock_guard lock(timerHelper_);
    return ServerNowLocked();
}

void TimerManager::ResetLocalTick(int64_t serverTime) {
    std::lock_guard lock(timerHelper_);
    // A reply's time is outside input: held to the dates a clock can show, so the server clock and
    // its differences with the timers' begin times stay within 64 bits.
    serverTime_ = std::clamp<int64_t>(serverTime, 0, LatestServerTime);
    localTime_ = LocalNow();
}

// The pointer goes into timeList_, so it is good just while the lock is held and until the list
// grows or shrinks.
TimeInfo* TimerManager::Find(LastTimeType timeType, int32_t sourceId) {
    for (TimeInfo& t : timeList_)
        if (t.timeType == timeType && t.sourceId == sourceId) return &t;
    return nullptr;
}

const TimeInfo* TimerManager::Find(LastTimeType timeType, int32_t sourceId) const {
    return const_cast<TimerManager*>(this)->Find(timeType, sourceId);
}

void TimerManager::RemoveLocked(LastTimeType timeType, int32_t sourceId) {
    std::erase_if(timeList_, [&](const TimeInfo& t) {
        return t.timeType == timeType && (sourceId <= 0 || t.sourceId == sourceId);
    });
}

// ---- point timers

void TimerManager::ResetUserTick(int64_t serverTime, int64_t energyTime, int64_t skillTime, int64_t breadTime) {
    ResetLocalTick(serverTime);
    resetEnergyTime(energyTime);
    resetSkillTime(skillTime);
    resetBreadTime(breadTime);
}

void TimerManager::resetEnergyTime(int64_t energyTime) {
    ResetPointTimer(*KindOf(LastTimeType::lttEnergy), energyTime);
}
void TimerManager::resetSkillTime(int64_t skillTime) { ResetPointTimer(*KindOf(LastTimeType::lttSkill), skillTime); }
void TimerManager::resetBreadTime(int64_t breadTime) { ResetPointTimer(*KindOf(LastTimeType::lttBread), breadTime); }

// Each point kind has one timer, found by source 0, and a restart replaces its begin time and
// begin point instead of adding another. The limit is stored with it, so the tick caps at the
// limit seen by the last restart, not at the record's present one.
void TimerManager::ResetPointTimer(const PointKind& kind, int64_t time) {
    const Ptr<UserDetail> user = PlayerRecord();
    const bool regenerates = user && kind.limit(*user) > 0 && kind.value(*user) < kind.limit(*user);
    const GameConst* constants = Constants();
    std::lock_guard lock(timerHelper_);
    TimeInfo* t = Find(kind.type, 0);
    if (time <= 0) {
        // A reply that did not restart this clock sends 0: the running period and its start value
        // stay. A record with nothing to time still ends it (a full account loads with 0), or the
        // tick would write the previous period's points into the new record.
        if (t && !regenerates) t->timeState = LastTimeState::lttTerminate;
        return;
    }
    if (!t) {
        TimeInfo& added = timeList_.emplace_back(kind.type, 0);
        // Fixed at creation: a later change of the constant does not reach a running timer.
        added.interval = constants ? kind.interval(*constants) : 0;
        t = &added;
    }
    if (regenerates) {
        t->timeState = LastTimeState::lttTime;
        t->maxPoint = kind.limit(*user);
        t->beginTime = time;
        // Belongs together with beginTime: the tick adds the periods since then to this value and
        // not to the record's current one, so two ticks at the same time give the same result.
        t->beginPoint = kind.value(*user);
    } else {
        t->timeState = LastTimeState::lttTerminate;
    }
}

// ---- countdowns

void TimerManager::resetTownTimer(int64_t serverTime, const Model::List<Ptr<Model::UserTown>>* townTasks) {
    // Has to come before the lock below: it takes the same non-recursive mutex and would deadlock
    // inside it.
    ResetLocalTick(serverTime);
    const Model::DailyDictionary* daily = Daily();
    std::lock_guard lock(timerHelper_);
    RemoveLocked(LastTimeType::lttTownTask, 0);
    if (!townTasks) return;
    for (const Ptr<Model::UserTown>& town : *townTasks) {
        if (!town || town->beginTime() <= 0 || town->taskState() != TaskRunning) continue;
        TimeInfo t(LastTimeType::lttTownTask, town->townId());
        const Ptr<Model::TownTask> row = daily ? daily->TownTasks[town->townId()] : nullptr;
        // Without its design row the countdown has length 0 and ends at the first tick later than
        // its begin time.
        t.interval = row ? row->costTime() * MinuteMs : 0;
        t.maxPoint = 1;
        t.source = town;
        t.beginTime = town->beginTime();
        t.timeState = LastTimeState::lttTime;
        timeList_.push_back(std::move(t));
    }
}

void TimerManager::resetTreasureTimer(int64_t serverTime, const Model::List<Ptr<Model::TreasureObject>>* list) {
    ResetLocalTick(serverTime);
    const Model::DailyDictionary* daily = Daily();
    std::lock_guard lock(timerHelper_);
    RemoveLocked(LastTimeType::lttTreasure, 0);
    if (!list) return;
    for (const Ptr<Model::TreasureObject>& chest : *list) {
        if (!chest || chest->isFree()) continue;
        const Ptr<Model::TreasureInfo> row = daily ? daily->TreasureInfos[chest->tid()] : nullptr;
        if (!row || row->freeTime() <= 0) continue;
        TimeInfo t(LastTimeType::lttTreasure, chest->tid());
        t.interval = row->freeTime() * SecondMs;
        t.maxPoint = 1;
        if (chest->treasureTime() > 0) {
            t.beginTime = chest->treasureTime();
            t.timeState = LastTimeState::lttTime;
        } else {
            // Not free, yet without a start time: the chest stays in the list as ended, reports 0
            // ms left and is passed over by the tick.
            t.timeState = LastTimeState::lttTerminate;
        }
        timeList_.push_back(std::move(t));
    }
}

void TimerManager::ResetPvpTimer(int64_t serverTime, int64_t pvpTime) {
    ResetLocalTick(serverTime);
    const GameConst* constants = Constants();
    std::lock_guard lock(timerHelper_);
    RemoveLocked(LastTimeType::lttPvp, 0);
    // A timer is added even without a positive time, then in the ended state; the town reset
    // leaves such an entry out.
    TimeInfo t(LastTimeType::lttPvp, 0);
    t.interval = constants ? constants->PvpTime() * MinuteMs : 0;
    t.maxPoint = 1;
    if (pvpTime > 0) {
        t.beginTime = pvpTime;
        t.timeState = LastTimeState::lttTime;
    } else {
        t.timeState = LastTimeState::lttTerminate;
    }
    timeList_.push_back(std::move(t));
}

// ---- controls

void TimerManager::StartTimerTick(LastTimeType timeType, int32_t sourceId) {
    std::lock_guard lock(timerHelper_);
    // Resumes a paused timer; an ended one needs a reset. A pause does not move the begin time, so
    // the paused time counts on resuming: 20 minutes at 6 minutes a point still bring 3 points.
    if (TimeInfo* t = Find(timeType, sourceId); t && t->timeState == LastTimeState::lstStop)
        t->timeState = LastTimeState::lttTime;
}

void TimerManager::StopTimerTick(LastTimeType timeType, int32_t sourceId) {
    std::lock_guard lock(timerHelper_);
    if (TimeInfo* t = Find(timeType, sourceId); t && t->timeState == LastTimeState::lttTime)
        t->timeState = LastTimeState::lstStop;
}

void TimerManager::RemoveTimerTick(LastTimeType timeType, int32_t sourceId) {
    std::lock_guard lock(timerHelper_);
    RemoveLocked(timeType, sourceId);
}

TimerManager::TimeList TimerManager::getTimeList() const {
    std::lock_guard lock(timerHelper_);
    return timeList_;
}

// ---- the tick

void TimerManager::DoTimeTick() {
    if (isUpdateTimer()) return;
    // Without a record the point timers stay running and unchanged, while the countdowns can still
    // end.
    const Ptr<UserDetail> user = PlayerRecord();

    struct PointWrite {
        const PointKind* kind;
        int32_t value;
    };
    std::vector<PointWrite> writes;
    std::vector<Ptr<Model::UserTown>> finishedTowns;
    TimeList ticked;
    {
        std::lock_guard lock(timerHelper_);
        const int64_t now = ServerNowLocked();
        for (TimeInfo& t : timeList_) {
            if (t.timeState != LastTimeState::lttTime) continue;
            if (t.IsCountdown()) {
                // Strictly greater: at exactly the interval the countdown still runs, and it ends
                // one millisecond later.
                if (now - t.beginTime > t.interval) {
                    t.timeState = LastTimeState::lttTerminate;
                    if (t.source && t.source->taskState() == TaskRunning) finishedTowns.push_back(t.source);
                }
            } else if (user && t.interval > 0) {
                const PointKind& kind = *KindOf(t.timeType);
                // From 5 points with a limit of 10 and 360000 ms a point, 1000000 ms give 5 + 2 =
                // 7. After 36 minutes the sum is 5 + 6 = 11, which is written as 10 and ends the
                // timer.
                const int64_t points = int64_t{t.beginPoint} + Gained(now, t.beginTime, t.interval);
                // A value already above (a purchase) is never lowered.
                if (kind.value(*user) < points)
                    writes.push_back({&kind, static_cast<int32_t>(std::min<int64_t>(points, t.maxPoint))});
                if (points >= t.maxPoint) t.timeState = LastTimeState::lttTerminate;
            }
            // Copied after the state change, so listeners see a timer that ends in this tick once
            // more, as ended; the next tick skips it.
            ticked.push_back(t);
        }
    }
    // Bound views hear of these; a handler may call back into the manager.
    for (const PointWrite& w : writes) w.kind->set(*user, w.value);
    for (const Ptr<Model::UserTown>& town : finishedTowns) town->taskState(TaskDone);
    if (!ticked.empty()) timerEvent_.Raise(ticked);
}

// ---- time left

int64_t TimerManager::LastTimeOf(const TimeInfo& t, int64_t now) {
    if (t.timeState != LastTimeState::lttTime || t.interval <= 0) return 0;
    // The remainder keeps the sign of the difference: a begin ahead of the clock gives more than
    // one interval.
    const int64_t left = t.interval - (now - t.beginTime) % t.interval;
    return std::max<int64_t>(left, 0);
}

int64_t TimerManager::GetLastTime(LastTimeType timeType, int32_t sourceId) const {
    std::lock_guard lock(timerHelper_);
    const TimeInfo* t = Find(timeType, sourceId);
    return t ? LastTimeOf(*t, ServerNowLocked()) : 0;
}

int64_t TimerManager::getEnergyLastTime() const {
    const int64_t left = GetLastTime(LastTimeType::lttEnergy, 0);
    if (left <= 0) return left;
    const Ptr<UserDetail> user = PlayerRecord();
    const GameConst* constants = Constants();
    if (!user || !constants) return left;
    // An energy already at its limit adds no further periods.
    const int64_t periods = std::max<int64_t>(int64_t{user->maxEnergy()} - user->energy() - 1, 0);
    // The running period already brings one of the missing points, hence the - 1 above: at 7 of 10
    // with 80000 ms left, 2 further periods of 360000 make 800000.
    return left + int64_t{constants->EngrgyTime()} * periods * MinuteMs;
}

Model::List<Ptr<Model::TownTask>> TimerManager::GetTownLastTime() const {
    // Ids and times are gathered under the lock; the design rows are looked up and written after
    // it is released.
    std::vector<std::pair<int32_t, int64_t>> running;
    {
        std::lock_guard lock(timerHelper_);
        const int64_t now = ServerNowLocked();
        for (const TimeInfo& t : timeList_) {
            if (t.timeType != LastTimeType::lttTownTask || !t.source) continue;
            const int64_t left = LastTimeOf(t, now);
            if (left > 0) running.emplace_back(t.source->townId(), left);
        }
    }
    Model::List<Ptr<Model::TownTask>> result;
    const Model::DailyDictionary* daily = Daily();
    if (!daily) return result;
    for (const auto& [townId, left] : running) {
        const Ptr<Model::TownTask> row = daily->TownTasks[townId];
        if (!row) continue;
        // Writes into the row of the design data itself, so the value remains there after the
        // call.
        row->lastTime(left);
        result.push_back(row);
    }
    return result;
}

// ---- the three point kinds

const TimerManager::PointKind* TimerManager::KindOf(LastTimeType type) {
    static const TimerManager::PointKind energy{
        LastTimeType::lttEnergy, [](const GameConst& c) { return c.EngrgyTime() * MinuteMs; },
        [](const UserDetail& u) { return u.energy(); }, [](const UserDetail& u) { return u.maxEnergy(); },
        [](UserDetail& u, int32_t v) { u.energy(v); }};
    static const TimerManager::PointKind skill{
        LastTimeType::lttSkill, [](const GameConst& c) { return c.SkillTime() * SecondMs; },
        [](const UserDetail& u) { return u.skillPt(); }, [](const UserDetail& u) { return u.maxSkillPt(); },
        [](UserDetail& u, int32_t v) { u.skillPt(v); }};
    static const TimerManager::PointKind bread{
        LastTimeType::lttBread, [](const GameConst& c) { return c.BreadTime() * MinuteMs; },
        [](const UserDetail& u) { return u.bread(); }, [](const UserDetail& u) { return u.maxBread(); },
        [](UserDetail& u, int32_t v) { u.bread(v); }};
    switch (type) {
        case LastTimeType::lttSkill: return &skill;
        case LastTimeType::lttBread: return &bread;
        // Other types fall to energy, so a caller must pass a point kind; the tick sorts out the
        // countdowns first.
        default: return &energy;
    }
}

}  // namespace Zentro::Glimmark::DataEngine
