// Small screens drawn offscreen and compared with checked-in PNGs (testing/golden), within a
// tolerance for rounding in the drawing library. Each shot is also written into the build's
// screenshot folder. GLIM_UPDATE_GOLDEN=1 writes the goldens anew (look at them before checking in).
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>

#include "platform/media/PictureCodec.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/testing/ScreenTest.h"

namespace Platform {
namespace {

// Channels may differ by `channel`; at most `share` of the pixels may differ by more.
::testing::AssertionResult MatchesGolden(const std::string& shot, const std::string& name, int channel = 8,
                                         double share = 0.005) {
    const std::string golden = std::string(GLIM_GOLDEN_DIR) + "/" + name;
    // In update mode the shot replaces the golden before either is decoded, so the comparison that
    // follows is of a picture with itself.
    if (std::getenv("GLIM_UPDATE_GOLDEN"))
        std::filesystem::copy_file(shot, golden, std::filesystem::copy_options::overwrite_existing);
    TexturePtr want = PictureCodec::DecodeFile(golden), got = PictureCodec::DecodeFile(shot);
    if (!want) return ::testing::AssertionFailure() << "no golden " << golden;
    if (!got) return ::testing::AssertionFailure() << "no shot " << shot;
    // Sizes must agree before the loops, which read both pictures at the same coordinates.
    if (want->Width() != got->Width() || want->Height() != got->Height())
        return ::testing::AssertionFailure() << "size " << got->Width() << "x" << got->Height();
    int bad = 0;
    for (int y = 0; y < want->Height(); ++y)
        for (int x = 0; x < want->Width(); ++x) {
            const uint32_t a = want->PixelAt(x, y), b = got->PixelAt(x, y);
            // Goes through all four channels, alpha included. The break makes a pixel count once
            // however many of its channels are off.
            for (int s = 0; s < 32; s += 8) {
                const int d = static_cast<int>((a >> s) & 0xFF) - static_cast<int>((b >> s) & 0xFF);
                // The tolerance is inclusive: with the default of 8, values of 100 and 108 match,
                // while 100 and 109 do not.
                if (std::abs(d) > channel) {
                    ++bad;
                    break;
                }
            }
        }
    // For a 96 x 64 shot the default share allows 30.72, so 30 differing pixels pass and 31 fail.
    const double limit = share * want->Width() * want->Height();
    if (bad > limit) return ::testing::AssertionFailure() << bad << " pixels differ from " << golden;
    return ::testing::AssertionSuccess();
}

// A 96 x 64 screen with a canvas of the same reference size, so one canvas unit is one pixel. The
// member order matters: the engine comes from t, and the canvas node from the engine.
struct Small {
    ScreenTest t{96, 64};
    Engine& e = t.GetEngine();
    Node& canvas = e.CreateNode("Canvas");
    Small() {
        canvas.AddComponent<Canvas>().referenceResolution = {96, 64};
        t.Ui().GetRenderer().clearColor = {0.1f, 0.1f, 0.15f, 1};
    }
    // Adds a plain coloured box. The position is that of its centre measured from the parent's
    // centre, so a box inside another is placed relative to it.
    Node& Box(const std::string& name, Node& parent, Vec2 pos, Vec2 size, Color c) {
        Node& n = e.CreateNode(name, &parent);
        RectTransform::Of(n).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, pos);
        n.AddComponent<Image>().color = c;
        return n;
    }
};

// Covers what a parent does to its children: a group's alpha, a mask's clipping, and nested and
// turned rectangles, all in one picture.
TEST(GoldenScreen, PanelsGroupsAndMasks) {
    Small s;
    s.Box("Back", s.canvas, {0, 0}, {88, 56}, {0.25f, 0.3f, 0.4f, 1});
    Node& faded = s.Box("Faded", s.canvas, {-24, 8}, {32, 32}, {1, 0.8f, 0.1f, 1});
    faded.AddComponent<CanvasGroup>().alpha = 0.5f;
    s.Box("Inner", faded, {8, -8}, {16, 16}, {1, 0.2f, 0.2f, 1});  // half-faded with its parent
    Node& view = s.Box("View", s.canvas, {22, 0}, {36, 40}, {0, 0, 0, 1});
    view.AddComponent<Mask>();
    // The view reaches from -18 to 18 across, and this box from 14 - 20 = -6 to 14 + 20 = 34, so
    // its last 16 units are cut. Its height, from 4 to 16, fits within the view's -20 to 20.
    s.Box("Cut", view, {14, 10}, {40, 12}, {0.2f, 0.9f, 0.4f, 1});  // clipped on the right
    Node& turned = s.Box("Turned", s.canvas, {-24, -18}, {14, 14}, {1, 1, 1, 1});
    RectTransform::Of(turned).localEulerAngles({0, 0, 45});
    const std::string shot = s.t.Screenshot("golden_panels.png");
    ASSERT_FALSE(shot.empty());
    EXPECT_TRUE(MatchesGolden(shot, "panels.png"));
}

TEST(GoldenScreen, SpritesStretchedAndFitted) {
    Small s;
    // A 4 x 2 picture of two colours, drawn stretched, fitted and tinted.
    auto tex = std::make_shared<Texture>("two", 4, 2);
    // The first fill covers the whole picture in blue; the second then repaints the right two of
    // its four columns in amber.
    SDL_FillRect(tex->Surface(), nullptr, 0xFF2060FF);
    SDL_Rect right{2, 0, 2, 2};
    SDL_FillRect(tex->Surface(), &right, 0xFFFFC020);
    // The fills went straight to the SDL surface, so the texture is told that its pixels changed
    // before it is drawn.
    tex->MarkChanged();
    auto sprite = std::make_shared<Sprite>("two", tex);
    s.Box("Stretched", s.canvas, {-24, 12}, {40, 30}, {1, 1, 1, 1}).GetComponent<Image>()->sprite(sprite);
    Image& fitted = *s.Box("Fitted", s.canvas, {24, 12}, {40, 30}, {1, 1, 1, 1}).GetComponent<Image>();
    fitted.sprite(sprite);
    // The picture is 2:1, and the largest 2:1 area in a 40 x 30 box is 40 x 20. The stretched box
    // beside it has the same size, so the two differ only in the fitting.
    fitted.preserveAspect = true;
    s.Box("Tinted", s.canvas, {0, -18}, {80, 20}, {0.5f, 1, 0.5f, 0.75f}).GetComponent<Image>()->sprite(sprite);
    const std::string shot = s.t.Screenshot("golden_sprites.png");
    ASSERT_FALSE(shot.empty());
    EXPECT_TRUE(MatchesGolden(shot, "sprites.png"));
}

TEST(GoldenScreen, ChineseLabel) {
    Small s;
    // Without the font the label cannot match the golden, so the test is skipped rather than
    // failed.
    if (!FontLibrary::Instance().Available()) GTEST_SKIP() << "the CJK font is not installed";
    Node& button = s.Box("Button", s.canvas, {0, 0}, {80, 32}, {0.2f, 0.6f, 1, 1});
    Node& label = s.e.CreateNode("Label", &button);
    RectTransform::Of(label).Stretch();
    auto& text = label.AddComponent<Text>();
    // The markup colours only the exclamation mark, so the shot covers a change of colour within
    // one line as well as the Chinese glyphs.
    text.text("确定<color=#FFD926>!</color>");
    text.fontSize(20);
    text.alignment(TextAnchor::MiddleCenter);
    const std::string shot = s.t.Screenshot("golden_label.png");
    ASSERT_FALSE(shot.empty());
    // Glyph edges depend on the font library's hinting: a looser tolerance.
    EXPECT_TRUE(MatchesGolden(shot, "label.png", 48, 0.03));
}

}  // namespace
}  // namespace Platform
