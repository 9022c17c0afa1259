/*
 * Plays GzipCompress and GzipDecompress against each other and against fixed bytes, so both the
 * round trip and the stream format are pinned. The refusal tests spoil a good stream in one way at
 * a time: its length, what follows it, its checksum, or the size cap.
 */
#include "platform/codec/Gzip.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

std::string Packed(std::string_view bytes, int level = 1) {
    std::string out;
    GzipCompress(bytes, level, out);
    return out;
}

TEST(GzipTest, WritesOneStandardStreamThatReadsBack) {
    const std::string text = "{\"tid\":1,\"name\":\"\xe5\xa5\xbd\"}" + std::string(3000, 'x');
    std::string out = "prefix";
    GzipCompress(text, 1, out);
    ASSERT_EQ(out.substr(0, 6), "prefix");  // appends
    const std::string stream = out.substr(6);
    EXPECT_EQ(static_cast<uint8_t>(stream[0]), 0x1f);  // gzip magic and deflate method
    EXPECT_EQ(static_cast<uint8_t>(stream[1]), 0x8b);
    EXPECT_EQ(stream[2], 8);
    EXPECT_EQ(GzipDecompress(stream, text.size()), text);
    // Empty input still packs into a full stream, and a cap of 0 is enough to unpack it, since the
    // cap counts output bytes.
    EXPECT_EQ(GzipDecompress(Packed(""), 0), "");
}

TEST(GzipTest, ReadsAStreamOfAnotherWriter) {
    // printf 'hello' | gzip -n -9
    const unsigned char bytes[] = {0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x03, 0xcb, 0x48, 0xcd,
                                   0xc9, 0xc9, 0x07, 0x00, 0x86, 0xa6, 0x10, 0x36, 0x05, 0x00, 0x00, 0x00};
    EXPECT_EQ(GzipDecompress(std::string_view(reinterpret_cast<const char*>(bytes), sizeof bytes), 100), "hello");
}

TEST(GzipTest, RefusesDamagedShortAndTrailedStreams) {
    const std::string stream = Packed(std::string(10000, 'a') + "tail");
    // Tries each proper prefix, the empty one included: those under 18 bytes fall to the length
    // check, longer ones lack the end of the stream.
    for (size_t n = 0; n < stream.size(); ++n) EXPECT_EQ(GzipDecompress(stream.substr(0, n), 1 << 20), std::nullopt);
    EXPECT_EQ(GzipDecompress(stream + "x", 1 << 20), std::nullopt);
    std::string damaged = stream;
    // A stream ends in four checksum bytes and four size bytes, so size - 6 hits the third
    // checksum byte.
    damaged[damaged.size() - 6] ^= 0x40;  // the checksum no longer matches
    EXPECT_EQ(GzipDecompress(damaged, 1 << 20), std::nullopt);
    EXPECT_EQ(GzipDecompress("not a gzip stream at all", 1 << 20), std::nullopt);
}

TEST(GzipTest, StopsAtTheCap) {
    // 64 MiB of zeros pack into about 64 KiB.
    const std::string bomb = Packed(std::string(64u << 20, '\0'));
    ASSERT_LT(bomb.size(), 1u << 20);
    EXPECT_EQ(GzipDecompress(bomb, 1u << 20), std::nullopt);
    // One byte under the real size must fail, while the exact size below must pass.
    EXPECT_EQ(GzipDecompress(bomb, (64u << 20) - 1), std::nullopt);
    const std::optional<std::string> whole = GzipDecompress(bomb, 64u << 20);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->size(), 64u << 20);
}

}  // namespace
}  // namespace Platform
