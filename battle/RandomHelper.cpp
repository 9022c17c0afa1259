/*
 * Each draw ends in the one-bound Random, which asks the installed source or, when none is set, a
 * generator built on first use; the other draws build on it and so share its bound check.
 */
#include "battle/RandomHelper.h"

#include <algorithm>
#include <limits>

#include "battle/SeededRandomSource.h"

namespace Zentro::Glimmark {

namespace {
// Not owned: whoever installs a source keeps it alive until it is replaced.
IRandomSource* g_source = nullptr;

IRandomSource& Fallback() {
    static SeededRandomSource source(SeededRandomSource::ClockSeed());
    return source;
}
}  // namespace

IRandomSource* RandomHelper::Source() { return g_source; }
void RandomHelper::Source(IRandomSource* source) { g_source = source; }

IRandomSource& RandomHelper::ViewSource() {
    // The xor keeps this seed apart from the fallback's even when both read the same clock tick.
    static SeededRandomSource source(SeededRandomSource::ClockSeed() ^ 0x9e3779b97f4a7c15ull);
    return source;
}

int32_t RandomHelper::Random(int32_t max) {
    if (max <= 0) return 0;
    IRandomSource& source = g_source ? *g_source : Fallback();
    return source.Random(max);
}

int32_t RandomHelper::Random(int32_t min, int32_t max) {
    // Widened first: INT32_MAX - INT32_MIN is 4294967295, too large for 32 bits.
    const int64_t span = static_cast<int64_t>(max) - min;
    const int32_t bound = static_cast<int32_t>(std::min<int64_t>(span, std::numeric_limits<int32_t>::max()));
    return static_cast<int32_t>(min + static_cast<int64_t>(Random(bound)));
}

std::vector<int32_t> RandomHelper::RandomUniqueArray(int32_t max, int32_t count) {
    std::vector<int32_t> pool;
    for (int32_t i = 0; i < max; ++i) pool.push_back(i);
    std::vector<int32_t> result;
    const int32_t n = std::max(0, std::min(max, count));
    result.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        const int32_t index = Random(static_cast<int32_t>(pool.size()));
        result.push_back(pool[static_cast<size_t>(index)]);
        // Erasing the pick keeps the results distinct and shrinks the next bound by one.
        pool.erase(pool.begin() + index);
    }
    return result;
}

// A rate of 0.5 hits on draws 0 to 49; rates of 0 or 1 still use up a draw.
bool RandomHelper::HitRate(float rate) { return static_cast<float>(Random(100)) < rate * 100.0f; }

}  // namespace Zentro::Glimmark
