#include "client/ui/widgets/NumberFormat.h"

#include <cmath>
#include <limits>

std::string NumberFormat::N0(int64_t value) {
    // Through the unsigned magnitude, so the smallest int64 has one too.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    char buffer[32];
    char* p = buffer + sizeof buffer;
    int digits = 0;
    do {
        if (digits > 0 && digits % 3 == 0) *--p = ',';
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
        ++digits;
    } while (magnitude != 0);
    if (value < 0) *--p = '-';
    return std::string(p, buffer + sizeof buffer);
}

std::string NumberFormat::N0(double value) {
    if (!std::isfinite(value)) return "0";
    const double rounded = std::round(value);
    // Beyond the int64 range the text would need more digits than a count on screen ever has.
    constexpr double limit = 9.2e18;
    if (rounded >= limit) return N0(std::numeric_limits<int64_t>::max());
    if (rounded <= -limit) return N0(std::numeric_limits<int64_t>::min());
    return N0(static_cast<int64_t>(rounded));
}
