/*
 * Regenerates a player's timed points lazily: nothing ticks, and the points due are worked out
 * from the start time of the running period when Regenerate is called. One table describes the
 * kinds of points, and both functions loop over it, so a kind's value, limit and start time are
 * handled alike. PointsChanged opens or closes periods after a spend or a gain and puts the times
 * into the reply. A start time of 0 means that no period runs, and both functions keep to that.
 */
#include "tools/devserver/PointClock.h"

#include <algorithm>

#include "model/account/UserTimer.h"
#include "tools/devserver/Replies.h"

namespace Zentro::Glimmark::DevServer {

using namespace Model;

namespace {

// Getter and setter share one name in UserDetail; the type of each member pointer here selects the
// right overload.
struct Kind {
    const char* constant;
    // Milliseconds in one unit of the design constant: 60000 where it counts minutes, 1000 where
    // it counts seconds.
    int64_t unitMs;
    int32_t (UserDetail::*value)() const;
    void (UserDetail::*setValue)(const int32_t&);
    int32_t (UserDetail::*limit)() const;
    int64_t (UserDetail::*time)() const;
    void (UserDetail::*setTime)(const int64_t&);
};

const Kind kKinds[] = {
    {"EngrgyTime", 60000, &UserDetail::energy, &UserDetail::energy, &UserDetail::maxEnergy, &UserDetail::energyTime,
     &UserDetail::energyTime},
    {"SkillTime", 1000, &UserDetail::skillPt, &UserDetail::skillPt, &UserDetail::maxSkillPt, &UserDetail::skillPtTime,
     &UserDetail::skillPtTime},
    {"BreadTime", 60000, &UserDetail::bread, &UserDetail::bread, &UserDetail::maxBread, &UserDetail::breadTime,
     &UserDetail::breadTime},
};

}  // namespace

void Regenerate(const World& w, Player& p) {
    UserDetail& u = *p.acc->UserInfo();
    const int64_t now = w.clock();
    for (const Kind& k : kKinds) {
        const int32_t value = (u.*k.value)(), limit = (u.*k.limit)();
        const int64_t begin = (u.*k.time)();
        // A value above the limit, as after a purchase, is kept and not cut back; only the period
        // ends.
        if (value >= limit) {
            (u.*k.setTime)(0);
            continue;
        }
        const int64_t interval = static_cast<int64_t>(ConstOf(w, k.constant, 0)) * k.unitMs;
        // Skipping an interval of 0 also protects the division below.
        if (begin <= 0 || interval <= 0 || now <= begin) continue;
        // With a 6 minute interval and 13 minutes gone, 2 points are gained and the start moves on
        // by 12 minutes, so the minute left over counts towards the next point.
        const int64_t gained = (now - begin) / interval;
        if (gained == 0) continue;
        // The sum is 64-bit, so a very long absence cannot overflow before it is capped; the
        // narrowing cast below runs only when the gain fits under the limit.
        if (value + gained >= limit) {
            (u.*k.setValue)(limit);
            (u.*k.setTime)(0);
        } else {
            (u.*k.setValue)(value + static_cast<int32_t>(gained));
            (u.*k.setTime)(begin + gained * interval);
        }
    }
}

void PointsChanged(const World& w, Player& p, RespBase& reply) {
    UserDetail& u = *p.acc->UserInfo();
    for (const Kind& k : kKinds) {
        // A period that already runs below the limit matches neither branch, so a further spend
        // does not lose the time already waited.
        if ((u.*k.value)() >= (u.*k.limit)())
            (u.*k.setTime)(0);
        else if ((u.*k.time)() <= 0)
            (u.*k.setTime)(w.clock());
    }
    // Times of 0 restart nothing on the client: a kind at its limit ends there by itself.
    if (u.energyTime() <= 0 && u.skillPtTime() <= 0 && u.breadTime() <= 0) return;
    if (!reply.modData()) reply.modData(std::make_shared<ModData>());
    Ptr<UserTimer> timer = reply.modData()->UserTimer();
    if (!timer) {
        timer = std::make_shared<UserTimer>();
        reply.modData()->UserTimer(timer);
    }
    timer->energyTime(u.energyTime());
    timer->skillPtTime(u.skillPtTime());
    timer->breadTime(u.breadTime());
}

}  // namespace Zentro::Glimmark::DevServer
