/*
 * Checks the parser through a table of texts, with each result flattened to a string such as
 * "1001x5" for comparison, then checks the fields which that string leaves out.
 */
#include "model/account/ModelUtils.h"

#include <gtest/gtest.h>

#include <string>

namespace Zentro::Glimmark::Model {
namespace {

// Dereferences items unchecked, so it must not be null; an empty list gives an empty string.
std::string Describe(const Ptr<List<Ptr<UserItem>>>& items) {
    std::string out;
    for (const Ptr<UserItem>& i : *items) {
        if (!out.empty()) out += ' ';
        out += std::to_string(i->itemId()) + "x" + std::to_string(i->itemCount());
    }
    return out;
}

TEST(ModelUtils, ParseItemsKeepsWellFormedPiecesWithPositiveIdAndCount) {
    struct Case {
        const char* text;
        const char* items;
    } cases[] = {
        {"", ""},
        {"1001_5,1002_0", "1001x5"},
        {"1001_5_9", "1001x5"},
        {",,1001_2,", "1001x2"},
        {"1001", ""},
        {"x_5,1002_y,-3_4,1003_-1", ""},
        {"18002_100,18003_20", "18002x100 18003x20"},
        {"1001_99999999999", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Describe(ModelUtils::parseItems(c.text)), c.items) << c.text;
}

TEST(ModelUtils, ParsedEntriesCarryOnlyIdAndCount) {
    const auto items = ModelUtils::parseItems("1001_5");
    // ASSERT ends the test on a wrong size, so front() is not called on an empty list.
    ASSERT_EQ(items->size(), 1u);
    EXPECT_EQ(items->front()->userId(), 0);
    EXPECT_EQ(items->front()->tid(), 0);
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
