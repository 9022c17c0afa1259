#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/engine/EngineLog.h"
#include "platform/media/AssetBundle.h"
#include "platform/media/AudioClip.h"
#include "platform/media/BundleFile.h"
#include "platform/media/PictureCodec.h"
#include "platform/media/SpriteSheet.h"

namespace Platform {
namespace {

TEST(Bundle, RoundTripAndHostileTables) {
    EngineLog::SetEcho(false);
    Texture t("t", 20, 10);
    BundleWriter w;
    w.AddSprite("Cell1", PictureCodec::EncodePng(t));
    w.AddSheet("Number", {{"0", {0, 0, 10, 10}}, {"1", {10, 0, 10, 10}}}, PictureCodec::EncodePng(t));
    w.AddText("zh-Hans", "Main.Ok=确定");
    w.AddWav("SD_BUTTON", AudioClip::SineWav(440, 0.5f));
    auto bytes = w.Build();
    auto b = AssetBundle::FromBytes(bytes, "test");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->LoadAsset<Sprite>("Cell1")->GetRect().width, 20);
    EXPECT_EQ(b->LoadAsset<SpriteSheet>("Number")->Sprites().size(), 2u);
    EXPECT_EQ(b->LoadAsset<TextAsset>("zh-Hans")->Text(), "Main.Ok=确定");
    EXPECT_NEAR(b->LoadAsset<AudioClip>("SD_BUTTON")->Length(), 0.5f, 0.01f);

    // Every truncation fails cleanly or reads within bounds.
    for (size_t n = 0; n < bytes.size(); ++n) {
        auto f = BundleFile::Parse(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(n)));
        if (!f) continue;
        for (const auto& e : f->Entries()) {
            EXPECT_LE(uint64_t{e.offset} + e.size, n);
        }
    }
    auto bad = bytes;
    bad[12] = 0xFF;  // name length beyond the cap
    bad[13] = 0xFF;
    EXPECT_FALSE(BundleFile::Parse(bad));
}

TEST(Bundle, OpenRefusesMissingFilesAndFilesBeyondTheCap) {
    EngineLog::SetEcho(false);
    const std::string path = ::testing::TempDir() + "/cap.zrp";
    BundleWriter w;
    w.AddText("zh-Hans", "Main.Ok=OK");
    ASSERT_TRUE(w.Write(path));
    const uint64_t size = std::filesystem::file_size(path);
    std::string error;
    EXPECT_TRUE(BundleFile::Open(path, &error, size)) << error;
    EXPECT_FALSE(BundleFile::Open(path, &error, size - 1));
    EXPECT_NE(error.find("beyond the bundle cap"), std::string::npos) << error;
    EXPECT_FALSE(BundleFile::Open(path + ".missing", &error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
    std::filesystem::remove(path);
}

TEST(Bundle, PicturesBeyondTheCapOrTruncatedDoNotDecode) {
    EngineLog::SetEcho(false);
    Texture t("t", 8, 8);
    auto png = PictureCodec::EncodePng(t);
    ASSERT_TRUE(PictureCodec::Decode(png, "ok"));
    auto big = png;
    big[18] = 0x20;  // width 0x2000 in the header
    EXPECT_FALSE(PictureCodec::Decode(big, "big"));
    EXPECT_FALSE(PictureCodec::Decode(std::span(png).first(png.size() / 2), "cut"));
}

// SOI, then `hop` (a marker the decoder reads without a length, or a stuffed zero), then the real
// 8192 x 8192 frame, then a 1 x 1 decoy where reading the hop's next two bytes as a length lands.
std::vector<uint8_t> DecoyJpeg(uint8_t hop) {
    std::vector<uint8_t> b = {0xFF, 0xD8, 0xFF, hop};
    const uint8_t real[] = {0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x20, 0x00, 0x20, 0x00, 0x01, 0x01, 0x11, 0x00};
    b.insert(b.end(), std::begin(real), std::end(real));
    b.resize(2 + 2 + 0xFFC0, 0);  // the hop at 2, then FF C0 read as its length
    const uint8_t decoy[] = {0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x01, 0x00, 0x01, 0x01, 0x01, 0x11, 0x00};
    b.insert(b.end(), std::begin(decoy), std::end(decoy));
    return b;
}

TEST(Bundle, TheJpegSizeCheckSeesTheFrameTheDecoderTakes) {
    // TEM and the restart markers have no length; after a stuffed zero the decoder searches on.
    for (uint8_t hop : {0x01, 0xD0, 0xD7, 0x00}) {
        int w = 0, h = 0;
        if (PictureCodec::ReadSize(DecoyJpeg(hop), w, h)) {
            EXPECT_EQ(w, 8192) << std::hex << int{hop};
            EXPECT_EQ(h, 8192) << std::hex << int{hop};
        }
    }
    // An ordinary JPEG still decodes.
    EngineLog::SetEcho(false);
    const std::string path = (std::filesystem::temp_directory_path() / "bundle_test_small.jpg").string();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 12, 7, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_TRUE(s);
    SDL_FillRect(s, nullptr, 0x336699);
    ASSERT_EQ(IMG_SaveJPG(s, path.c_str(), 90), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    auto jpeg = PictureCodec::Decode(bytes, "small");
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->Width(), 12);
    EXPECT_EQ(jpeg->Height(), 7);
}

TEST(Bundle, OnlyTheFormatWhoseHeaderWasCheckedDecodes) {
    EngineLog::SetEcho(false);
    // A JPEG header of 257 x 257 with no zero byte, then an SVG that content sniffing would find
    // and draw at whatever size it declares (here the header's, so only the format tells them apart).
    std::vector<uint8_t> bytes = {0xFF, 0xD8, 0xFF, 0xC0, 0x01, 0x01, 0x08, 0x01, 0x01, 0x01, 0x01};
    bytes.resize(2 + 2 + 0x101 + 8, ' ');
    const std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"257\" height=\"257\">"
        "<rect width=\"10\" height=\"10\" fill=\"red\"/></svg>";
    bytes.insert(bytes.end(), svg.begin(), svg.end());
    int w = 0, h = 0;
    ASSERT_TRUE(PictureCodec::ReadSize(bytes, w, h));
    ASSERT_EQ(w, 257);
    EXPECT_FALSE(PictureCodec::Decode(bytes, "svg behind a jpeg header"));
}

}  // namespace
}  // namespace Platform
