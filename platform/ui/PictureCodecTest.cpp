// The PNG chunk walk before decoding: lying, truncated and overlong files are refused before the
// PNG reader sees them, and every honest picture (fixtures, generated art, uncompressed PNGs)
// still decodes.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/engine/EngineLog.h"
#include "platform/media/AssetBundle.h"
#include "platform/media/PictureCodec.h"

namespace Platform {
namespace {
namespace fs = std::filesystem;

using Bytes = std::vector<uint8_t>;

void Put32(Bytes& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

// A chunk with its CRC; `length` overrides the length field (a lie) when given.
Bytes Chunk(const char* type, const Bytes& data, int64_t length = -1) {
    Bytes out;
    Put32(out, length < 0 ? static_cast<uint32_t>(data.size()) : static_cast<uint32_t>(length));
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    Put32(out, static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
    return out;
}

Bytes Ihdr(uint32_t w, uint32_t h, uint8_t depth, uint8_t colorType, uint8_t interlace = 0) {
    Bytes d;
    Put32(d, w);
    Put32(d, h);
    d.insert(d.end(), {depth, colorType, 0, 0, interlace});
    return Chunk("IHDR", d);
}

Bytes Png(std::initializer_list<Bytes> chunks) {
    Bytes out = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    for (const Bytes& c : chunks) out.insert(out.end(), c.begin(), c.end());
    return out;
}

Bytes Deflate(const Bytes& raw, int level) {
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    Bytes out(size);
    EXPECT_EQ(compress2(out.data(), &size, raw.data(), static_cast<uLong>(raw.size()), level), Z_OK);
    out.resize(size);
    return out;
}

// Non-interlaced rows of a grey ramp, each behind filter byte 0.
Bytes Rows(uint32_t w, uint32_t h, int bitsPerPixel) {
    const size_t row = (size_t{w} * static_cast<size_t>(bitsPerPixel) + 7) / 8;
    Bytes raw;
    for (uint32_t y = 0; y < h; ++y) {
        raw.push_back(0);
        for (size_t x = 0; x < row; ++x) raw.push_back(static_cast<uint8_t>(x * 7 + y));
    }
    return raw;
}

Bytes ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

const fs::path kCorpus = fs::path(GLIM_TESTDATA) / ".." / "fuzz" / "corpus" / "picture";

TEST(PictureCodec, LyingTruncatedAndOverlongPngsAreRefusedBeforeDecoding) {
    EngineLog::SetEcho(false);
    const Bytes ihdr = Ihdr(1, 1, 8, 6);
    const Bytes row = Deflate({0, 1, 2, 3, 4}, 9);
    const Bytes good = Png({ihdr, Chunk("IDAT", row), Chunk("IEND", {})});
    ASSERT_TRUE(PictureCodec::Decode(good, "good"));

    Bytes badCrc = good;
    badCrc[good.size() - 13] ^= 1;  // in the IDAT's CRC
    Bytes split;                     // 64 KiB and more of image data over many chunks
    {
        const Bytes surplus = Deflate(Bytes(70000, 0), 0);
        split = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
        split.insert(split.end(), ihdr.begin(), ihdr.end());
        for (size_t at = 0; at < surplus.size(); at += 4096) {
            const Bytes part = Chunk("IDAT", Bytes(surplus.begin() + static_cast<ptrdiff_t>(at),
                                                   surplus.begin() + static_cast<ptrdiff_t>(std::min(at + 4096, surplus.size()))));
            split.insert(split.end(), part.begin(), part.end());
        }
        const Bytes end = Chunk("IEND", {});
        split.insert(split.end(), end.begin(), end.end());
    }
    struct Case {
        const char* what;
        Bytes bytes;
        const char* why;
    };
    const Case cases[] = {
        // The corpus reproducers: a chunk whose length runs past the end sent the PNG reader
        // round a loop for ever (and allocated 2 GB a turn at 2^31 - 1).
        {"text_past_end.png", ReadFile(kCorpus / "text_past_end.png"), "runs past the end"},
        {"ztxt_past_end.png", ReadFile(kCorpus / "ztxt_past_end.png"), "runs past the end"},
        {"text_2g_length.png", ReadFile(kCorpus / "text_2g_length.png"), "runs past the end"},
        // A 1 x 1 picture whose surplus image data the reader would inflate to the last byte.
        {"idat_overlong.png", ReadFile(kCorpus / "idat_overlong.png"), "more image data"},
        {"overlong in many chunks", split, "more image data"},
        {"length past 2^31 - 1", Png({ihdr, Chunk("tEXt", {'a'}, 0x80000001u)}), "runs past the end"},
        {"no IEND", Png({ihdr, Chunk("IDAT", row)}), "truncated"},
        {"cut inside a chunk header", Bytes(good.begin(), good.end() - 6), "truncated"},
        {"no image data", Png({ihdr, Chunk("IEND", {})}), "no image data"},
        {"bad CRC", badCrc, "CRC"},
        {"bad chunk type", Png({ihdr, Chunk("ID4T", row), Chunk("IEND", {})}), "four letters"},
        {"16-bit palette", Png({Ihdr(1, 1, 16, 3), Chunk("IDAT", row), Chunk("IEND", {})}), "colour type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.bytes.empty());
        std::string why;
        EXPECT_FALSE(PictureCodec::CheckPng(c.bytes, &why));
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
        EXPECT_FALSE(PictureCodec::Decode(c.bytes, c.what));
    }
}

TEST(PictureCodec, ImageDataUpToTheBoundPassesTheWalk) {
    // 1 x 1 RGBA: one filter byte and four samples, so 5 + 5 + 64 KiB bytes at most.
    ASSERT_EQ(PictureCodec::MaxImageData(1, 1, 8, 6, false), 5u + 5u + 65536u);
    // 3 x 2 grey at 1 bit packs each row into one byte; interlaced, the passes that have pixels
    // (the first, fourth and sixth hit the top row; the seventh the bottom one) each add rows.
    EXPECT_EQ(PictureCodec::MaxImageData(3, 2, 1, 0, false), 2u * 2u + 5u + 65536u);
    EXPECT_EQ(PictureCodec::MaxImageData(3, 2, 1, 0, true), (2u + 2u + 2u + 2u) + 5u + 65536u);
    // Sizes past any file saturate instead of wrapping.
    EXPECT_EQ(PictureCodec::MaxImageData(0x7FFFFFFF, 0x7FFFFFFF, 16, 6, true), UINT64_MAX);

    const Bytes ihdr = Ihdr(1, 1, 8, 6);
    const uint64_t max = PictureCodec::MaxImageData(1, 1, 8, 6, false);
    const Bytes atBound = Png({ihdr, Chunk("IDAT", Bytes(max, 0)), Chunk("IEND", {})});
    const Bytes pastBound = Png({ihdr, Chunk("IDAT", Bytes(max + 1, 0)), Chunk("IEND", {})});
    std::string why;
    EXPECT_TRUE(PictureCodec::CheckPng(atBound, &why)) << why;
    EXPECT_FALSE(PictureCodec::CheckPng(pastBound, &why));
}

TEST(PictureCodec, TextAndProfileChunksNeverReachTheReader) {
    // The reader inflates these with no bound of ours (a 1 MB file of them took seconds); its
    // warnings about their bad streams show whether it saw them.
    EngineLog::SetEcho(false);
    const Bytes ihdr = Ihdr(2, 1, 8, 6);
    const Bytes idat = Chunk("IDAT", Deflate({0, 10, 20, 30, 255, 40, 50, 60, 128}, 9));
    const Bytes text = {'k', 0, 'v'};
    const Bytes plain = Png({ihdr, Chunk("tEXt", text), idat, Chunk("IEND", {})});
    const Bytes extras = Png({ihdr, Chunk("iCCP", {'p', 0, 0, 'x', 'y'}), Chunk("zTXt", {'k', 0, 0, 'x', 'y'}),
                              Chunk("tEXt", text), idat, Chunk("iTXt", {'k', 0, 1, 0, 0, 0, 'x', 'y'}),
                              Chunk("IEND", {})});
    testing::internal::CaptureStderr();
    TexturePtr a = PictureCodec::Decode(plain, "plain");
    TexturePtr b = PictureCodec::Decode(extras, "extras");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find("libpng"), std::string::npos) << said;
    ASSERT_TRUE(a && b);
    for (int x = 0; x < 2; ++x) EXPECT_EQ(a->PixelAt(x, 0), b->PixelAt(x, 0)) << x;
}

TEST(PictureCodec, UncompressedPngsStillDecode) {
    EngineLog::SetEcho(false);
    struct Case {
        uint32_t w, h;
        uint8_t depth, colorType;
        int bitsPerPixel;
    };
    // Stored blocks carry the most framing that honest data can: 5 bytes per block.
    const Case cases[] = {{1, 1, 8, 6, 32}, {1024, 600, 8, 6, 32}, {700, 300, 8, 2, 24},
                          {333, 17, 1, 0, 1}, {64, 64, 16, 6, 64}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h) + " type " + std::to_string(c.colorType));
        const Bytes png = Png({Ihdr(c.w, c.h, c.depth, c.colorType),
                               Chunk("IDAT", Deflate(Rows(c.w, c.h, c.bitsPerPixel), 0)), Chunk("IEND", {})});
        TexturePtr t = PictureCodec::Decode(png, "stored");
        ASSERT_TRUE(t);
        EXPECT_EQ(t->Width(), static_cast<int>(c.w));
        EXPECT_EQ(t->Height(), static_cast<int>(c.h));
    }
}

TEST(PictureCodec, EveryFixtureAndGeneratedPictureDecodes) {
    std::vector<std::string> warnings;
    EngineLog::MessageEvent::Scoped sub{EngineLog::MessageReceived(),
                                        [&](LogType t, const std::string& text, const std::string&) {
                                            if (t == LogType::Warning) warnings.push_back(text);
                                        }};
    EngineLog::SetEcho(false);
    std::vector<fs::path> files = {kCorpus / "small.png", kCorpus / "small.jpg"};
    for (const auto& f : fs::directory_iterator(GLIM_GOLDEN_DIR))
        if (f.path().extension() == ".png") files.push_back(f.path());
    ASSERT_GT(files.size(), 2u);
    for (const fs::path& f : files) EXPECT_TRUE(PictureCodec::Decode(ReadFile(f), f.string())) << f;
    // The generated bundles' pictures, sheets, texts and sounds.
    size_t entries = 0;
    for (const char* file : {"builtin.zrp", "resources.zrp"}) {
        auto bundle = AssetBundle::Open(std::string(GLIM_ARTGEN_DIR) + "/" + file);
        ASSERT_TRUE(bundle) << file;
        for (const std::string& name : bundle->AllAssetNames()) {
            EXPECT_FALSE(bundle->LoadAssetWithSubAssets(name).empty()) << file << ":" << name;
            ++entries;
        }
    }
    EXPECT_GT(entries, 10u);
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

}  // namespace
}  // namespace Platform
