#include "platform/codec/TripleDes.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

const std::string kKey = "0123456789abcdefghijklmn";  // 24 bytes
const std::string kIv = "ABCDEFGH";

TEST(TripleDesTest, PadsToWholeBlocksAndDecryptsBack) {
    for (const std::string plain : {"", "1234567", "12345678", "[{\"name\":\"a\",\"begin\":15,\"end\":21}]"}) {
        const std::optional<std::string> sealed = TripleDesCbcEncrypt(kKey, kIv, plain);
        ASSERT_TRUE(sealed);
        EXPECT_EQ(sealed->size(), (plain.size() / 8 + 1) * 8);  // PKCS7 always adds 1 to 8 bytes
        EXPECT_EQ(TripleDesCbcDecrypt(kKey, kIv, *sealed), plain);
    }
}

TEST(TripleDesTest, MatchesTheStandardCipher) {
    // With the key's three parts equal, triple DES is single DES: the FIPS 81 example
    // (key 0123456789abcdef, IV 1234567890abcdef, "Now is the time for all ") in CBC mode.
    const std::string k1("\x01\x23\x45\x67\x89\xab\xcd\xef", 8);
    const std::string iv("\x12\x34\x56\x78\x90\xab\xcd\xef", 8);
    const std::optional<std::string> sealed = TripleDesCbcEncrypt(k1 + k1 + k1, iv, "Now is the time for all ");
    ASSERT_TRUE(sealed);
    const std::string expected(
        "\xe5\xc7\xcd\xde\x87\x2b\xf2\x7c\x43\xe9\x34\x00\x8c\x38\x9c\x0f\x68\x37\x88\x49\x9a\x7c"
        "\x05\xf6",
        24);
    EXPECT_EQ(sealed->substr(0, 24), expected);
}

TEST(TripleDesTest, RefusesBadKeysAndBrokenData) {
    const std::string sealed = *TripleDesCbcEncrypt(kKey, kIv, "some index text");
    EXPECT_EQ(TripleDesCbcDecrypt(kKey.substr(0, 16), kIv, sealed), std::nullopt);
    EXPECT_EQ(TripleDesCbcDecrypt(kKey, "short", sealed), std::nullopt);
    EXPECT_EQ(TripleDesCbcDecrypt(kKey, kIv, ""), std::nullopt);
    EXPECT_EQ(TripleDesCbcDecrypt(kKey, kIv, sealed.substr(0, sealed.size() - 1)), std::nullopt);
    std::string badPad = *TripleDesCbcEncrypt(kKey, kIv, std::string(8, 'x'));
    badPad.resize(8);  // the first block alone ends in 'x' bytes, no valid padding
    EXPECT_EQ(TripleDesCbcDecrypt(kKey, kIv, badPad), std::nullopt);
}

}  // namespace
}  // namespace Platform
