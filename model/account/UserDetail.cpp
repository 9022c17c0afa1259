#include "model/account/UserDetail.h"

#include <algorithm>
#include <limits>

namespace Zentro::Glimmark::Model {

int32_t UserDetail::RegenPoints(int32_t startCount, int32_t limit, int64_t startTime, int64_t now,
                                int32_t periodMinutes) {
    // A period of 0 or below means the constants are not loaded yet: the clock stands still.
    if (limit <= 0 || periodMinutes <= 0 || startCount >= limit || now <= startTime) return startCount;
    const int64_t periodMs = int64_t{periodMinutes} * 60000;
    // Differences of far-apart times would overflow; past the limit the result is the same.
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    const int64_t elapsed = startTime < 0 && now > kMax + startTime ? kMax : now - startTime;
    const int64_t gained = elapsed / periodMs;
    return static_cast<int32_t>(std::min<int64_t>(int64_t{startCount} + std::min<int64_t>(gained, limit), limit));
}

}  // namespace Zentro::Glimmark::Model
