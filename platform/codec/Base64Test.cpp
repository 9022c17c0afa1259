/*
 * Checks the codec in both directions on known pairs, then checks that malformed text yields null.
 */
#include "platform/codec/Base64.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

TEST(Base64Test, EncodesAndDecodesTheStandardVectors) {
    // RFC 4648, section 10.
    const std::pair<const char*, const char*> cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},  {"foob", "Zm9vYg=="},  {"fooba", "Zm9vYmE="},
                                                         {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, text] : cases) {
        EXPECT_EQ(Base64Encode(plain), text);
        EXPECT_EQ(Base64Decode(text), plain);
    }
    // The explicit length keeps the leading zero byte, which would otherwise end the string at
    // once. The result also covers '/' in the alphabet.
    const std::string bytes("\x00\xff\xfb\x3f", 4);
    EXPECT_EQ(Base64Encode(bytes), "AP/7Pw==");
    EXPECT_EQ(Base64Decode("AP/7Pw=="), bytes);
}

// The cases cover wrong lengths, blanks, too much or misplaced padding, the URL-safe '-' and '_',
// and a byte outside ASCII.
TEST(Base64Test, RefusesEverythingButPaddedStandardText) {
    for (const char* bad : {"Zg", "Zg=", "Zm9v\n", "Zm 9", "Z===", "Zg==Zg==", "=Zg=", "Zm9-", "Zm9_", "Zm\x80v"})
        EXPECT_EQ(Base64Decode(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace Platform
