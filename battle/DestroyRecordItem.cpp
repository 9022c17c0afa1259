/*
 * Formats a recorded group as readable text; the chain count is not part of it.
 */
#include "battle/DestroyRecordItem.h"

#include <cstdio>
#include <cstdlib>

#include "model/core/Format.h"

namespace Zentro::Glimmark {

namespace {
// [-][d.]hh:mm:ss[.fffffff], the seven-digit fraction only when the span is not whole seconds.
std::string TimeSpanText(int32_t milliseconds) {
    // Widened first, because -2147483648 has no positive counterpart in 32 bits.
    const int64_t ms = milliseconds;
    const uint64_t a = static_cast<uint64_t>(ms < 0 ? -ms : ms);
    // 90061001 ms is 1 day and 25 hours in total, so the hour field shows 25 % 24 = 1; minutes and
    // seconds wrap the same way at 60.
    const uint64_t days = a / 86400000, hours = a / 3600000 % 24, minutes = a / 60000 % 60, seconds = a / 1000 % 60;
    const uint64_t fraction = a % 1000;
    char buf[64];
    int n = 0;
    if (days > 0)
        n = std::snprintf(buf, sizeof buf, "%s%llu.%02llu:%02llu:%02llu", ms < 0 ? "-" : "",
                          static_cast<unsigned long long>(days), static_cast<unsigned long long>(hours),
                          static_cast<unsigned long long>(minutes), static_cast<unsigned long long>(seconds));
    else
        n = std::snprintf(buf, sizeof buf, "%s%02llu:%02llu:%02llu", ms < 0 ? "-" : "",
                          static_cast<unsigned long long>(hours), static_cast<unsigned long long>(minutes),
                          static_cast<unsigned long long>(seconds));
    std::string text(buf, static_cast<size_t>(n));
    if (fraction > 0) {
        // The fraction is in units of 100 ns: 230 ms becomes 2300000, and 1 ms becomes 10000,
        // padded to 0010000.
        std::snprintf(buf, sizeof buf, ".%07llu", static_cast<unsigned long long>(fraction * 10000));
        text += buf;
    }
    return text;
}
}  // namespace

std::string DestroyRecordItem::ToString() const {
    return Model::Format("[{0}] {1}, {2}", TimeSpanText(stamp_), color_, count_);
}

}  // namespace Zentro::Glimmark
