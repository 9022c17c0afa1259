#include "dataengine/DataText.h"

#include <gtest/gtest.h>

namespace Zentro::Glimmark::DataEngine {
namespace {

TEST(DataTextTest, ShiftsEveryByteThenWritesBase64) {
    // "{}" is 7B 7D; raised by 17 it is 92 94, whose Base64 is "kpQ=" (worked by hand).
    EXPECT_EQ(DataText::Encode("{}"), "kpQ=");
    EXPECT_EQ(DataText::Decode("kpQ="), "{}");
    EXPECT_EQ(DataText::Encode(""), "");
    EXPECT_EQ(DataText::Decode(""), "");
    // Bytes near the top wrap around: F0 9F 98 80 (an emoji) and FF-less text both come back.
    std::string text = "{\"nickName\":\"\xE5\x90\x8D \xF0\x9F\x98\x80\",\"x\":\"\xE9\xE9\xE9\"}";
    EXPECT_EQ(DataText::Decode(DataText::Encode(text)), text);
    for (size_t n = 0; n < 5; ++n)
        EXPECT_EQ(DataText::Decode(DataText::Encode(std::string(n, 'a'))), std::string(n, 'a'));
}

TEST(DataTextTest, RefusesTextThatIsNotPaddedBase64) {
    for (const char* bad : {"kpQ", "kp=Q", "k pQ", "kpQ=\n", "kp!=", "====", "k==="}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(DataText::Decode(bad));
    }
}

}  // namespace
}  // namespace Zentro::Glimmark::DataEngine
