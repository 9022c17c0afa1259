#include "model/core/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "model/core/KeyHash.h"

namespace Zentro::Glimmark::Model {
namespace {

// Past a handful of entries the map is indexed; order, replacement and removal stay as they were.
TEST(OrderedMapTest, KeepsInsertionOrderAtAnySize) {
    // Keys built by appending: GCC 12 at -O3 warns falsely on "literal" + std::string.
    const auto name = [](int i) { return std::string("k").append(std::to_string(i)); };
    for (const int count : {3, 16, 17, 40, 5000}) {
        SCOPED_TRACE(count);
        OrderedMap<int> map;
        for (int i = 0; i < count; ++i) map.Set(name(i), i);
        map.Set("k1", 100);  // in place
        map[name(count)] = -1;
        ASSERT_EQ(map.Count(), static_cast<size_t>(count) + 1);
        EXPECT_EQ(*map.Find("k1"), 100);
        EXPECT_EQ(map.Find("missing"), nullptr);
        EXPECT_TRUE(map.Remove("k0"));
        EXPECT_FALSE(map.Remove("k0"));
        EXPECT_EQ(map.Find("k0"), nullptr);
        std::vector<std::string> keys;
        for (const auto& [key, value] : map) keys.push_back(key);
        EXPECT_EQ(keys.front(), "k1");
        EXPECT_EQ(keys.back(), name(count));
        for (int i = 1; i < count; ++i) ASSERT_EQ(*map.Find(name(i)), i == 1 ? 100 : i);
        OrderedMap<int> copy = map;
        copy.Set("new", 7);
        EXPECT_EQ(*copy.Find("new"), 7);
        EXPECT_EQ(map.Find("new"), nullptr);
        EXPECT_EQ(*copy.Find("k2"), 2);
    }
}

TEST(OrderedMapTest, HashesTellKeysApart) {
    EXPECT_EQ(KeyHash("abc"), KeyHash(std::string("abc")));
    EXPECT_NE(KeyHash("abc"), KeyHash("abd"));
    EXPECT_NE(KeyHash(""), KeyHash(std::string_view("\0", 1)));
    EXPECT_NE(IdHash(1), IdHash(2));
    std::unordered_map<int32_t, int, KeyHasher> ids;
    for (int32_t i = 0; i < 1000; ++i) ids[i * 1024] = i;  // multiples of a power of two
    EXPECT_EQ(ids.at(1024 * 999), 999);
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
