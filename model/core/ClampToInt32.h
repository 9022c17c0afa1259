#pragma once
// A 64-bit value held to the int32 range. Counts, levels and sums that come from design data or a
// server reply can sit at either end of that range; arithmetic on them is done in 64 bits and
// clamped back, never left to overflow.
#include <cstdint>
#include <limits>

namespace Zentro::Glimmark::Model {

constexpr int32_t ClampToInt32(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

}  // namespace Zentro::Glimmark::Model
