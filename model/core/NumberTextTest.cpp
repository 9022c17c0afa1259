#include "model/core/NumberText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace Zentro::Glimmark::Model {
namespace {

TEST(NumberText, OneOptionalSignAndBlanks) {
    EXPECT_EQ(ParseNumberText<int32_t>(" 7 "), 7);
    EXPECT_EQ(ParseNumberText<int32_t>("+7"), 7);
    EXPECT_EQ(ParseNumberText<int32_t>("-7"), -7);
    EXPECT_EQ(ParseNumberText<int32_t>("-2147483648"), INT32_MIN);
    EXPECT_EQ(ParseNumberText<float>("+1.5"), 1.5f);
    // Two signs, a lone sign, out of range or trailing text is no number.
    for (const char* bad : {"+-7", "-+7", "++7", "+", "-", "", "2147483648", "7x", "1e3"})
        EXPECT_EQ(ParseNumberText<int32_t>(bad), std::nullopt) << bad;
    for (const char* bad : {"+-1.5", "+", "inf", "nan", "1e39"})
        EXPECT_EQ(ParseNumberText<float>(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
