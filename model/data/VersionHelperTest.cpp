/*
 * Checks the comparison through a table of pairs and expected signs, null versions included, and
 * then one exact result.
 */
#include "model/data/VersionHelper.h"

#include <gtest/gtest.h>

namespace Zentro::Glimmark::Model {
namespace {

// Reduces a result to -1, 0 or 1, since its size varies with the part lengths.
int Sign(int32_t v) { return (v > 0) - (v < 0); }

TEST(VersionHelperTest, ComparesDottedVersions) {
    struct Case {
        std::optional<std::string_view> first, second;
        int sign;
    };
    const Case cases[] = {
        {"1.10", "1.9", 1},
        {"1.2", "1.2.0", -1},
        {"1.02", "1.2", 1},
        {"1.2.3", "1.2.3", 0},
        {"2.0", "10.0", -1},
        {"1.3", "1.2", 1},
        {"", "1", -1},
        {"1.a", "1.b", -1},
        {std::nullopt, "1.0", -1},
        {"1.0", std::nullopt, 1},
        {std::nullopt, std::nullopt, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Sign(VersionHelper::compareVersion(c.first, c.second)), c.sign)
            << (c.first ? *c.first : "null") << " vs " << (c.second ? *c.second : "null");
    // The parts "100" and "9" have lengths 3 and 1.
    EXPECT_EQ(VersionHelper::compareVersion("1.100", "1.9"), 2);  // the difference of the part lengths
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
