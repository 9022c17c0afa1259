#include "model/core/Utf16.h"

#include <gtest/gtest.h>

#include <string>

namespace Zentro::Glimmark::Model {
namespace {

// Each byte that belongs to no valid sequence is one U+FFFD, so lengths and cuts agree with the
// text layer's decoder whatever the input holds.
TEST(Utf16, InvalidBytesCountOneReplacementEach) {
    struct Case {
        const char* name;
        std::string utf8;
        std::u16string units;
    };
    const Case cases[] = {
        {"valid 2, 3, 4 bytes", "\xC3\xA9\xE4\xB8\x80\xF0\x9F\x98\x80", u"\u00E9\u4E00\U0001F600"},
        {"overlong NUL", "\xC0\x80", u"\uFFFD\uFFFD"},
        {"overlong slash, 3 bytes", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"cut-off sequence", "a\xE4\xB8" "b\xFF", u"a\uFFFD\uFFFDb\uFFFD"},
        {"stray continuations", "\x80\xBF", u"\uFFFD\uFFFD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToUtf16(c.utf8), c.units) << c.name;
        EXPECT_EQ(Utf16Length(c.utf8), c.units.size()) << c.name;
    }
}

TEST(Utf16, LoneSurrogatesAndCutPairs) {
    EXPECT_EQ(FromUtf16(u"\xD83D" "a"), "\xEF\xBF\xBD" "a");
    EXPECT_EQ(FromUtf16(u"\xDE00"), "\xEF\xBF\xBD");
    EXPECT_EQ(Utf16Prefix("a\xF0\x9F\x98\x80" "b", 2), "a\xEF\xBF\xBD");
    EXPECT_EQ(Utf16Prefix("a\xF0\x9F\x98\x80" "b", 3), "a\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
