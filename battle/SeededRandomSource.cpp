#include "battle/SeededRandomSource.h"

#include <chrono>
#include <limits>

namespace Zentro::Glimmark {

uint64_t SeededRandomSource::ClockSeed() {
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

int32_t SeededRandomSource::Random(int32_t max) {
    if (max <= 1) return 0;
    // Rejection keeps every value equally likely: draws from the incomplete last block are redrawn.
    const uint64_t bound = static_cast<uint64_t>(max);
    const uint64_t limit = std::numeric_limits<uint64_t>::max() - std::numeric_limits<uint64_t>::max() % bound;
    uint64_t draw;
    do {
        draw = engine_();
    } while (draw >= limit);
    return static_cast<int32_t>(draw % bound);
}

}  // namespace Zentro::Glimmark
