#pragma once
// A past moment as a short relative text ("3小时前", "1周前") or, beyond 60 days, its date. Moments
// are local-clock milliseconds; a future one reads like a past one at the same distance.
#include <cstdint>
#include <string>

class DateFormatter {
public:
    // Against now on the running engine's wall clock (the device clock when no engine runs), so
    // tests and headless runs see the time they set.
    static std::string ToFormatString(int64_t dt);
    static std::string ToFormatString(int64_t dt, int64_t now);
};
