#pragma once
// The battle's integer conversions: a float truncated towards zero and clamped to the int32 range
// first (NaN as 0), and a 64-bit sum clamped into int32, so no design number, formula or count can
// overflow.
#include <cmath>
#include <cstdint>
#include <limits>

#include "model/core/ClampToInt32.h"

namespace Zentro::Glimmark {

inline int32_t TruncateToInt32(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

using Model::ClampToInt32;

}  // namespace Zentro::Glimmark
