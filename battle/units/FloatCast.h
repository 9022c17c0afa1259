#pragma once
// The battle's one float-to-integer conversion: truncated towards zero and clamped to the int32
// range first, NaN as 0, so no design number or formula can overflow the conversion.
#include <cmath>
#include <cstdint>
#include <limits>

namespace Zentro::Glimmark {

inline int32_t TruncateToInt32(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

}  // namespace Zentro::Glimmark
