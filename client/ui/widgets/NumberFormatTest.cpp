/*
 * Runs tables of values through N0 and prints the value on a mismatch. The single call after each
 * table takes another argument type: an int32 goes through the template, a float to the double
 * overload.
 */
#include "client/ui/widgets/NumberFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

TEST(NumberFormat, GroupsWholeNumbersInThrees) {
    struct Case {
        int64_t value;
        const char* text;
    };
    for (const Case& c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1,000"}, Case{1234567, "1,234,567"},
                          Case{-1234, "-1,234"}, Case{-999, "-999"},
                          Case{std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"}})
        EXPECT_EQ(NumberFormat::N0(c.value), c.text) << c.value;
    // The smallest int32 is written as a subtraction because 2147483648 does not fit in a 32-bit
    // int.
    EXPECT_EQ(NumberFormat::N0(int32_t{-2147483647 - 1}), "-2,147,483,648");
}

TEST(NumberFormat, FractionsRoundHalfAwayFromZero) {
    struct Case {
        double value;
        const char* text;
    };
    // 999.5 becomes 1000 before grouping, so it gains a comma; -0.4 rounds to negative zero, whose
    // sign the integer cast drops.
    for (const Case& c : {Case{0.5, "1"}, Case{1.5, "2"}, Case{2.5, "3"}, Case{-2.5, "-3"}, Case{-0.4, "0"},
                          Case{1234.49, "1,234"}, Case{999.5, "1,000"},
                          Case{std::numeric_limits<double>::quiet_NaN(), "0"},
                          Case{std::numeric_limits<double>::infinity(), "0"}})
        EXPECT_EQ(NumberFormat::N0(c.value), c.text) << c.value;
    EXPECT_EQ(NumberFormat::N0(2.5f), "3");
}

}  // namespace
