#pragma once
// The client clock and calendar helpers. Stamps are int64 milliseconds counted from
// 1970-01-01 00:00 of the local wall clock itself: no time-zone conversion either way,
// so a device eight hours east of UTC reads eight hours more than a UTC count.
#include <chrono>
#include <cstdint>
#include <string>

namespace Zentro::Glimmark::Model {

// A wall-clock date and time, to the millisecond.
using LocalDateTime = std::chrono::local_time<std::chrono::milliseconds>;

class DateTimeHelper {
public:
    // The device's local wall clock now.
    static LocalDateTime Now();
    // The wall-clock time the device's zone shows at that instant.
    static LocalDateTime ToLocal(std::chrono::system_clock::time_point instant);

    // Stamp of the local time now.
    static int64_t ParseNow();
    // ParseNow in whole seconds.
    static int32_t ParseNowSec();

    // Throws ArgumentError for stamps outside the years 1 to 9999.
    static LocalDateTime Parse(int64_t stamp);
    // Whole milliseconds, fractions dropped toward zero.
    template <class Duration>
    static int64_t Parse(std::chrono::local_time<Duration> dateTime) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(dateTime.time_since_epoch()).count();
    }

    // "yyyy.MM.dd HH:mm:ss".
    static std::string getTimeString(int64_t stamp);

    // Monday 1 ... Sunday 7 of the day that started at the last reset hour.
    static int32_t GetWeekDay(int32_t resetHour);
    static int32_t GetWeekDay(int32_t resetHour, LocalDateTime now);

    // Days of the current month, 28 to 31.
    static int32_t GetMonthDays();
    static int32_t GetMonthDays(LocalDateTime now);

    // 2016-07-01 at hour:00. The hour-taking functions throw ArgumentError outside 0 to 23.
    static int64_t ParseOpenDate(int32_t hour);

    // Now plus the given number of days.
    static int64_t ParseDay(int32_t days);
    static int64_t ParseDay(int32_t days, LocalDateTime now);

    // The reset at hour:00, `days` resets ahead: days = 1 is the next reset after now.
    static int64_t ParseDate(int32_t hour, int32_t days);
    static int64_t ParseDate(int32_t hour, int32_t days, LocalDateTime now);

    // The monthly reset at hour:00 on the 1st: next month's, unless today's is still ahead
    // and `next` (the server's next reset) falls on a 1st too.
    static int64_t ParseLtMonthDay(int32_t hour, int64_t next);
    static int64_t ParseLtMonthDay(int32_t hour, int64_t next, LocalDateTime now);
};

}  // namespace Zentro::Glimmark::Model
