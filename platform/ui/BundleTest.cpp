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

struct RawEntry {
    std::string name;
    BundleEntryKind kind;
    uint32_t offset;  // from the start of the payload area
    uint32_t size;
};

// A bundle whose table says what the test wants, over the given payload bytes.
std::vector<uint8_t> RawBundle(const std::vector<RawEntry>& entries, const std::vector<uint8_t>& payload) {
    std::vector<uint8_t> out(BundleFile::Magic, BundleFile::Magic + 4);
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    put32(BundleFile::Version);
    put32(static_cast<uint32_t>(entries.size()));
    size_t base = out.size();
    for (const RawEntry& e : entries) base += 2 + e.name.size() + 1 + 8;
    for (const RawEntry& e : entries) {
        out.push_back(static_cast<uint8_t>(e.name.size()));
        out.push_back(0);
        out.insert(out.end(), e.name.begin(), e.name.end());
        out.push_back(static_cast<uint8_t>(e.kind));
        put32(static_cast<uint32_t>(base) + e.offset);
        put32(e.size);
    }
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

std::vector<uint8_t> CorpusFile(const std::string& name) {
    std::ifstream in(std::string(GLIM_TESTDATA) + "/../fuzz/corpus/bundle/" + name, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(Bundle, FindTakesTheFirstEntryOfARepeatedName) {
    EngineLog::SetEcho(false);
    BundleWriter w;
    for (int i = 0; i < 3000; ++i) w.AddText("T" + std::to_string(i), std::to_string(i));
    w.AddText("T17", "again");
    w.AddText("T2999", "again");
    auto file = BundleFile::Parse(w.Build());
    ASSERT_TRUE(file);
    for (int i = 0; i < 3000; ++i) {
        const BundleEntry* e = file->Find("T" + std::to_string(i));
        ASSERT_TRUE(e) << i;
        EXPECT_EQ(e, &file->Entries()[static_cast<size_t>(i)]);
    }
    for (const char* missing : {"", "T", "T3000", "t17", "T17 "}) EXPECT_FALSE(file->Find(missing)) << missing;

    auto bundle = AssetBundle::FromBytes(w.Build(), "repeated");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("T17")->Text(), "17");
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("T2999")->Text(), "2999");
    // Loaded once: the second look-up hands out the same asset.
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("T17"), bundle->LoadAsset<TextAsset>("T17"));
    // The walk start-up registers with sees each name once, with what a look-up by name gives.
    size_t walked = 0;
    bundle->ForEachAsset([&](const std::string& name, const std::vector<std::shared_ptr<Asset>>& assets) {
        ASSERT_EQ(assets.size(), 1u) << name;
        EXPECT_EQ(assets.front(), bundle->LoadAsset<TextAsset>(name)) << name;
        ++walked;
    });
    EXPECT_EQ(walked, 3000u);

    auto empty = BundleFile::Parse(BundleWriter().Build());
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->Find("T17"));
}

TEST(Bundle, PayloadsThatShareBytesAreRefused) {
    EngineLog::SetEcho(false);
    const std::vector<uint8_t> payload(100, 'x');
    const auto text = BundleEntryKind::Text;
    struct Case {
        const char* what;
        std::vector<RawEntry> entries;
        bool opens;
    };
    const Case cases[] = {
        {"side by side", {{"a", text, 0, 50}, {"b", text, 50, 50}}, true},
        {"out of order but apart", {{"b", text, 60, 40}, {"a", text, 0, 60}}, true},
        {"empty payloads anywhere", {{"a", text, 0, 100}, {"e", text, 10, 0}, {"f", text, 10, 0}}, true},
        {"the same payload twice", {{"a", text, 0, 100}, {"b", text, 0, 100}}, false},
        {"one byte shared", {{"a", text, 0, 51}, {"b", text, 50, 50}}, false},
        {"one inside another, out of order", {{"b", text, 20, 10}, {"c", text, 90, 10}, {"a", text, 0, 50}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        auto file = BundleFile::Parse(RawBundle(c.entries, payload), &error);
        EXPECT_EQ(file.has_value(), c.opens) << error;
        if (!c.opens) {
            EXPECT_NE(error.find("share payload bytes"), std::string::npos) << error;
        }
    }
    // The corpus file: a hundred entries over one payload, each copied when loaded.
    std::string error;
    EXPECT_FALSE(BundleFile::Parse(CorpusFile("shared_payload"), &error));
    EXPECT_NE(error.find("share payload bytes"), std::string::npos) << error;
}

TEST(Bundle, WhatABundleYieldsIsBounded) {
    std::vector<std::string> warnings;
    EngineLog::MessageEvent::Scoped sub{EngineLog::MessageReceived(),
                                        [&](LogType t, const std::string& text, const std::string&) {
                                            if (t == LogType::Warning) warnings.push_back(text);
                                        }};
    EngineLog::SetEcho(false);
    Texture t("t", 8, 8);  // 256 bytes of pixels
    const std::vector<uint8_t> png = PictureCodec::EncodePng(t);
    BundleWriter w;
    w.AddSprite("A", png);
    w.AddSprite("Broken", std::vector<uint8_t>(png.begin(), png.begin() + static_cast<ptrdiff_t>(png.size() / 2)));
    w.AddText("Words", std::string(100, 'w'));
    w.AddSheet("Sheet", {{"0", {0, 0, 4, 4}}}, png);
    const uint64_t bound = 400 + sizeof(Sprite) + 1;  // the sheet holds its texture and one sprite named "0"
    auto bundle = AssetBundle::FromBytes(w.Build(), "small", bound);
    ASSERT_TRUE(bundle);
    // What does not decode holds nothing and takes nothing from the bound.
    EXPECT_FALSE(bundle->LoadAsset<Sprite>("Broken"));
    EXPECT_TRUE(bundle->LoadAsset<Sprite>("A"));
    EXPECT_TRUE(bundle->LoadAsset<TextAsset>("Words"));
    warnings.clear();
    EXPECT_FALSE(bundle->LoadAsset<SpriteSheet>("Sheet"));  // 256 + 100 + 256 + its sprite > bound
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("past " + std::to_string(bound) + " bytes"), std::string::npos) << warnings[0];
    // Unloading gives the bound back.
    bundle->Unload();
    EXPECT_TRUE(bundle->LoadAsset<SpriteSheet>("Sheet"));

    // A sheet's sprites count, not only its pixels: 19 bytes of rectangle give a whole sprite, so
    // a tiny picture cut many times over would hold far more than the bound.
    const std::vector<uint8_t> dot = PictureCodec::EncodePng(Texture("dot", 1, 1));
    for (const size_t cuts : {size_t{10}, size_t{1000}}) {
        SCOPED_TRACE(cuts);
        BundleWriter many;
        many.AddSheet("Cuts", std::vector<SheetRect>(cuts, SheetRect{"c", {0, 0, 1, 1}}), dot);
        auto cut = AssetBundle::FromBytes(many.Build(), "cuts", 64 << 10);
        ASSERT_TRUE(cut);
        EXPECT_EQ(cut->LoadAsset<SpriteSheet>("Cuts") != nullptr, cuts == 10);
    }

    // A sprite whose PNG has a chunk running past the end gives nothing, at once.
    auto hostile = AssetBundle::FromBytes(CorpusFile("sprite_png_past_end"), "hostile");
    ASSERT_TRUE(hostile);
    EXPECT_TRUE(hostile->Contains("Cell1"));
    EXPECT_TRUE(hostile->LoadAssetWithSubAssets("Cell1").empty());
}

}  // namespace
}  // namespace Platform
