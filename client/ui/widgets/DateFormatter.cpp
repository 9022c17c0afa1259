/*
 * Turns a stamp into text by its distance from now. The one-argument overload picks the clock and
 * hands on to the other, whose thresholds run from the longest span down, so the first one
 * exceeded decides. Beyond 60 days Date prints the stamp itself rather than the distance.
 */
#include "client/ui/widgets/DateFormatter.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "client/ui/language/Language.h"
#include "model/core/DateTimeHelper.h"
#include "model/core/Format.h"
#include "platform/engine/Engine.h"

namespace {

constexpr int64_t Minute = 60'000;
constexpr int64_t Hour = 60 * Minute;
constexpr int64_t Day = 24 * Hour;

// "yyyy-MM-dd" of a local-clock stamp; odd server values are held to the years 1 to 9999 rather
// than raising a range error in a list row.
std::string Date(int64_t stamp) {
    using namespace std::chrono;
    constexpr int64_t first = -62135596800000, last = 253402300799999;
    stamp = std::clamp(stamp, first, last);
    // floor, unlike a truncating cast, keeps stamps before 1970 on their own day: -1 ms gives
    // 1969-12-31, not 1970-01-01.
    const year_month_day ymd{floor<days>(sys_time<milliseconds>(milliseconds(stamp)))};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    return text;
}

}  // namespace

std::string DateFormatter::ToFormatString(int64_t dt) {
    const Platform::Engine* engine = Platform::Engine::Current();
    return ToFormatString(dt, engine ? engine->WallMs() : Zentro::Glimmark::Model::DateTimeHelper::ParseNow());
}

std::string DateFormatter::ToFormatString(int64_t dt, int64_t now) {
    using Zentro::Glimmark::Model::Format;
    // In unsigned arithmetic, so stamps far apart do not overflow.
    const uint64_t span = now >= dt ? static_cast<uint64_t>(now) - static_cast<uint64_t>(dt)
                                    : static_cast<uint64_t>(dt) - static_cast<uint64_t>(now);
    if (span > 60 * Day) return Date(dt);
    // The cast cannot change the value: a span that gets here is at most 60 days, 5,184,000,000
    // ms.
    const int64_t ms = static_cast<int64_t>(span);
    if (ms > 30 * Day) return Language::Get("Common.Date.BeforeMonth", "1个月前");
    if (ms > 14 * Day) return Language::Get("Common.Date.Before2Weeks", "2周前");
    if (ms > 7 * Day) return Language::Get("Common.Date.BeforeWeek", "1周前");
    // Division drops the remainder, so 47 hours still read as 1 day. Exactly 24 hours are not more
    // than Day and fall through to the hours.
    if (ms > Day) return Format(Language::Get("Common.Date.BeforeDays", "{0}天前"), ms / Day);
    if (ms > Hour) return Format(Language::Get("Common.Date.BeforeHours", "{0}小时前"), ms / Hour);
    if (ms > Minute) return Format(Language::Get("Common.Date.BeforeMins", "{0}分钟前"), ms / Minute);
    return Language::Get("Common.Date.RightNow", "刚刚");
}
