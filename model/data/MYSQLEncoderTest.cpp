/*
 * Pins both text transforms of MYSQLEncoder to fixed inputs and results: the digest with its
 * dropped zeros, and the escape.
 */
#include "model/data/MYSQLEncoder.h"

#include <gtest/gtest.h>

namespace Zentro::Glimmark::Model {
namespace {

TEST(MYSQLEncoderTest, Md5WritesEachByteWithoutZeroPadding) {
    struct Case {
        const char* text;
        const char* digest;
    };
    const Case cases[] = {
        {"", "d41d8cd98f0b24e980998ecf8427e"},  // bytes 00, 04, 09 written as one digit each
        {"abc", "90150983cd24fb0d6963f7d28e17f72"},
        {"Zentro", "f5ab4610e91fa415c6fe298209db472"},
        {"1,1.0.2,boom,", "64a9c45897514640b375d09bf3e5226e"},  // no byte below 0x10: 32 digits
        {"中文", "a7bac2239fcdcb3a6793d877c4a7"},               // UTF-8 bytes
    };
    for (const Case& c : cases) EXPECT_EQ(MYSQLEncoder::Md5(c.text), c.digest) << c.text;
}

TEST(MYSQLEncoderTest, EncodeEscapesTheNineCharacters) {
    // Both literals carry their length, since the NUL inside would otherwise end the text: 10
    // letters plus 9 escaped characters make 19, and 9 backslashes bring the result to 28.
    EXPECT_EQ(MYSQLEncoder::encode(std::string_view("a'b\"c\\d\ne\0f\bg\rh\ti\fj", 19)),
              std::string_view("a\\'b\\\"c\\\\d\\\ne\\\0f\\\bg\\\rh\\\ti\\\fj", 28));
    EXPECT_EQ(MYSQLEncoder::encode(""), "");
    EXPECT_EQ(MYSQLEncoder::encode("plain é"), "plain é");
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
