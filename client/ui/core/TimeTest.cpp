/*
 * Logs the local wall time at the start and the end, then the engine time between the two calls,
 * so LogBegin has to come first.
 */
#include "client/ui/core/TimeTest.h"

#include <ctime>

#include "platform/engine/Engine.h"
#include "platform/engine/EngineLog.h"

namespace {

// The local time as a long time string (hours, minutes, seconds).
std::string LongTime(int64_t wallMs) {
    const std::time_t seconds = static_cast<std::time_t>(wallMs / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Eight characters and the terminator, as in 09:05:03, fit in 16 bytes.
    char text[16];
    std::strftime(text, sizeof text, "%H:%M:%S", &local);
    return text;
}

}  // namespace

void TimeTest::LogBegin() {
    Platform::EngineLog::Log("Start: " + LongTime(GetEngine().WallMs()));
    beginTime_ = GetEngine().Time().Time();
}

void TimeTest::LogEnd() {
    Platform::EngineLog::Log("End: " + LongTime(GetEngine().WallMs()));
    // Without a LogBegin the interval counts from 0.
    Platform::EngineLog::Log("Interval: " + std::to_string(GetEngine().Time().Time() - beginTime_));
}

void TimeTest::ChangeScale(float scale) { GetEngine().SetTimeScale(scale); }
