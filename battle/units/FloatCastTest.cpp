/*
 * Checks the float conversion inside the int32 range, at its upper edge, far outside it, and for
 * infinities and NaN.
 */
#include "battle/units/FloatCast.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Zentro::Glimmark {
namespace {

TEST(FloatCast, TruncatesWithinTheRangeAndClampsOutside) {
    struct Case {
        float value;
        int32_t expected;
    };
    // 2147483648 is one above the largest int32 and exact as a float, so it pins the >= of the
    // upper clamp; a plain cast of it would be undefined.
    const Case cases[] = {
        {77.9f, 77},
        {-2.5f, -2},
        {1e20f, std::numeric_limits<int32_t>::max()},
        {2147483648.0f, std::numeric_limits<int32_t>::max()},
        {-1e20f, std::numeric_limits<int32_t>::min()},
        {std::numeric_limits<float>::infinity(), std::numeric_limits<int32_t>::max()},
        {-std::numeric_limits<float>::infinity(), std::numeric_limits<int32_t>::min()},
        {std::nanf(""), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(TruncateToInt32(c.value), c.expected) << c.value;
}

}  // namespace
}  // namespace Zentro::Glimmark
