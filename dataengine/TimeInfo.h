#pragma once
// One timer of the timer manager: a point-regeneration period or a one-shot countdown. Handed out
// as value copies, so a view that keeps one never races the tick.
#include <cstdint>

#include "model/account/UserTown.h"
#include "model/core/TypeOf.h"

namespace Zentro::Glimmark::DataEngine {

// Chests of every price share lttTreasure; lttCoinTreasure and lttCrystalTreasure have no timer.
enum class LastTimeType : int32_t {
    lttNone = 0,
    lttEnergy = 1,
    lttSkill = 2,
    lttBread = 3,
    lttCoinTreasure = 4,
    lttTreasure = 5,
    lttCrystalTreasure = 6,
    lttTownTask = 7,
    lttPvp = 8,
};

enum class LastTimeState : int32_t {
    lttNone = 0,
    lttTime = 1,       // running
    lttTerminate = 2,  // ended
    lstStop = 3,       // paused
};

struct TimeInfo {
    TimeInfo(LastTimeType type, int32_t source) : timeType(type), sourceId(source) {}

    LastTimeType timeType;
    LastTimeState timeState = LastTimeState::lttNone;
    // 0 for the point timers and the arena, the townId of a town task, the tid of a chest.
    int32_t sourceId;
    // Server clock, ms.
    int64_t beginTime = 0;
    // One regeneration period or the whole countdown, ms. 64-bit: a constant in minutes times 60000
    // does not fit an int for long tasks.
    int64_t interval = 0;
    // The point value at beginTime (point timers).
    int32_t beginPoint = 0;
    // The point limit; 1 for a countdown.
    int32_t maxPoint = 0;
    // The town task behind a town timer, else null.
    Model::Ptr<Model::UserTown> source;

    // Countdowns are told by their kind, not by maxPoint 1: a point limit of 1 is a point timer.
    bool IsCountdown() const {
        return timeType == LastTimeType::lttTownTask || timeType == LastTimeType::lttTreasure ||
               timeType == LastTimeType::lttPvp;
    }
};

}  // namespace Zentro::Glimmark::DataEngine
