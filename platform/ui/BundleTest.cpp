#include <gtest/gtest.h>

#include <filesystem>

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

}  // namespace
}  // namespace Platform
