/*
 * Checks the formatter on numbers and strings, an argument used twice, a missing argument, and
 * braces that do not form a placeholder.
 */
#include "model/core/Format.h"

#include <gtest/gtest.h>

namespace Zentro::Glimmark::Model {
namespace {

TEST(FormatTest, ReplacesPositionalPlaceholders) {
    EXPECT_EQ(Format("Invalid token '{0}' in input string", 44), "Invalid token '44' in input string");
    EXPECT_EQ(Format("{1}-{0}-{1}", "a", std::string("b")), "b-a-b");
    EXPECT_EQ(Format("no args {0}"), "no args ");
    EXPECT_EQ(Format("{x} {", 1), "{x} {");
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
