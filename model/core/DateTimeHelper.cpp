/*
 * Turns the device clock into zone-free local times and millisecond stamps, and works out
 * weekdays, month lengths and daily or monthly resets from them. Overloads that take no time read
 * Now() and hand it to the overload that does the work, so that one depends on its arguments
 * alone. Stamp results leave through the counting Parse, while the checking Parse guards the way
 * from stamp to date.
 */
#include "model/core/DateTimeHelper.h"

#include <cstdio>
#include <ctime>

#include "model/core/Errors.h"
#include "model/core/Format.h"

namespace Zentro::Glimmark::Model {

namespace chrono = std::chrono;

namespace {

// The span the calendar types and the platform's dates agree on.
constexpr int64_t kMinStamp = -62135596800000;  // 0001-01-01 00:00:00.000
constexpr int64_t kMaxStamp = 253402300799999;  // 9999-12-31 23:59:59.999

// An hour of 24 would otherwise pass as midnight of the next day, so it is refused before the
// arithmetic starts.
chrono::hours CheckedHour(int32_t hour) {
    if (hour < 0 || hour > 23) throw ArgumentError(Format("The hour {0} is not 0 to 23", hour), "hour");
    return chrono::hours{hour};
}

// The comparison is strict: at exactly 05:00 the 5 o'clock reset already counts as past.
bool BeforeHour(LocalDateTime now, chrono::hours hour) { return now - chrono::floor<chrono::days>(now) < hour; }

}  // namespace

LocalDateTime DateTimeHelper::Now() { return ToLocal(chrono::system_clock::now()); }

LocalDateTime DateTimeHelper::ToLocal(chrono::system_clock::time_point instant) {
    // Rounding down keeps the millisecond part at 0 to 999 before 1970 too: -1 ms splits into
    // second -1 and 999 ms.
    auto seconds = chrono::floor<chrono::seconds>(instant);
    auto millis = chrono::floor<chrono::milliseconds>(instant - seconds);
    std::time_t time = chrono::system_clock::to_time_t(seconds);
    std::tm local{};
    if (!localtime_r(&time, &local))  // only for times no zone table covers: count them as they are
        return LocalDateTime{chrono::floor<chrono::milliseconds>(instant.time_since_epoch())};
    // tm_year counts from 1900 and tm_mon from 0.
    chrono::local_days date{chrono::year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
    return date + chrono::hours{local.tm_hour} + chrono::minutes{local.tm_min} + chrono::seconds{local.tm_sec} + millis;
}

int64_t DateTimeHelper::ParseNow() { return Parse(Now()); }

int32_t DateTimeHelper::ParseNowSec() { return static_cast<int32_t>(ParseNow() / 1000); }

LocalDateTime DateTimeHelper::Parse(int64_t stamp) {
    if (stamp < kMinStamp || stamp > kMaxStamp)
        throw ArgumentError(Format("The time stamp {0} is outside the years 1 to 9999", stamp), "stamp");
    return LocalDateTime{chrono::milliseconds{stamp}};
}

std::string DateTimeHelper::getTimeString(int64_t stamp) {
    LocalDateTime time = Parse(stamp);
    // Rounding down puts stamp -1 on 1969-12-31 with 23:59:59 left, not on 1970-01-01 with a
    // negative clock.
    auto day = chrono::floor<chrono::days>(time);
    chrono::year_month_day date{day};
    chrono::hh_mm_ss clock{chrono::floor<chrono::seconds>(time - day)};
    char text[32];
    std::snprintf(text, sizeof text, "%04d.%02u.%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

int32_t DateTimeHelper::GetWeekDay(int32_t resetHour) { return GetWeekDay(resetHour, Now()); }

int32_t DateTimeHelper::GetWeekDay(int32_t resetHour, LocalDateTime now) {
    // Monday 03:00 with reset hour 5 shifts back to Sunday 22:00, so the result is 7.
    chrono::weekday day{chrono::floor<chrono::days>(now - chrono::hours{resetHour})};
    return static_cast<int32_t>(day.iso_encoding());
}

int32_t DateTimeHelper::GetMonthDays() { return GetMonthDays(Now()); }

int32_t DateTimeHelper::GetMonthDays(LocalDateTime now) {
    chrono::year_month_day date{chrono::floor<chrono::days>(now)};
    chrono::year_month_day_last last{date.year() / date.month() / chrono::last};
    return static_cast<int32_t>(static_cast<unsigned>(last.day()));
}

int64_t DateTimeHelper::ParseOpenDate(int32_t hour) {
    return Parse(chrono::local_days{chrono::year{2016} / chrono::July / 1} + CheckedHour(hour));
}

int64_t DateTimeHelper::ParseDay(int32_t days) { return ParseDay(days, Now()); }

int64_t DateTimeHelper::ParseDay(int32_t days, LocalDateTime now) { return Parse(now + chrono::days{days}); }

int64_t DateTimeHelper::ParseDate(int32_t hour, int32_t days) { return ParseDate(hour, days, Now()); }

int64_t DateTimeHelper::ParseDate(int32_t hour, int32_t days, LocalDateTime now) {
    chrono::hours resetHour = CheckedHour(hour);
    // Before today's reset, that reset is the first one ahead.
    int32_t offset = BeforeHour(now, resetHour) && days > 0 ? days - 1 : days;
    // With hour 5 and days 1, 03:00 gives today at 05:00 and 06:00 gives tomorrow; days of 0 or
    // less are plain calendar offsets.
    return Parse(chrono::floor<chrono::days>(now) + chrono::days{offset} + resetHour);
}

int64_t DateTimeHelper::ParseLtMonthDay(int32_t hour, int64_t next) { return ParseLtMonthDay(hour, next, Now()); }

int64_t DateTimeHelper::ParseLtMonthDay(int32_t hour, int64_t next, LocalDateTime now) {
    chrono::hours resetHour = CheckedHour(hour);
    chrono::year_month_day today{chrono::floor<chrono::days>(now)};
    chrono::year_month_day nextDate{chrono::floor<chrono::days>(Parse(next))};
    chrono::year_month month = today.year() / today.month();
    // Only the day of the month of `next` matters here, not its month or year.
    bool todaysResetAhead =
        nextDate.day() == chrono::day{1} && today.day() == chrono::day{1} && BeforeHour(now, resetHour);
    // Adding to a year and month carries over the year's end, so December leads to 1 January of
    // the next year.
    if (!todaysResetAhead) month += chrono::months{1};
    return Parse(chrono::local_days{month / 1} + resetHour);
}

}  // namespace Zentro::Glimmark::Model
