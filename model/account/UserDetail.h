#pragma once
// The logged-in player's detail record: experience, the three regenerating point counts with
// their limits and clocks, progress, shop flags and the minor currencies. Views bind to its
// change events by property name.
#include <cstdint>

#include "model/account/UserData.h"

namespace Zentro::Glimmark::Model {

class UserDetail : public UserData {
// The *Time values start the running regeneration period (server clock, ms).
#define UserDetail_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, userExp)                         \
    PROP(int32_t, energy)                          \
    PROP(int32_t, maxEnergy)                       \
    PROP(int64_t, energyTime)                      \
    PROP(int32_t, skillPt)                         \
    PROP(int32_t, maxSkillPt)                      \
    PROP(int64_t, skillPtTime)                     \
    PROP(int32_t, maxNormalId)                     \
    PROP(int32_t, maxNightId)                      \
    PROP(int32_t, isShared)                        \
    PROP(int32_t, isGnomeShop)                     \
    PROP(int32_t, isVacantShop)                    \
    PROP(int32_t, honor)                           \
    PROP(int32_t, expedition)                      \
    PROP(int32_t, bread)                           \
    PROP(int32_t, maxBread)                        \
    PROP(int64_t, breadTime)                       \
    PROP(int32_t, vacant)
    GLIM_RECORD(UserDetail, UserData, UserDetail_PROPERTIES)

public:
    // The point count that regeneration has reached at `now`: `startCount` (the count when the
    // clock was restarted at `startTime`) plus one per full `periodMinutes` elapsed, capped at
    // `limit`. It never goes down; a limit or a period of 0 or below keeps the clock stopped.
    static int32_t RegenPoints(int32_t startCount, int32_t limit, int64_t startTime, int64_t now,
                               int32_t periodMinutes);
};

}  // namespace Zentro::Glimmark::Model
