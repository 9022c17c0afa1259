// Device copies of textures across renderers: a texture drawn on one surface keeps drawing on the
// surfaces made after that one died or was resized (a new renderer may take the old one's address).
// Translucent fills, blended by our own loop, give the renderer's pixels exactly, and so do opaque
// pictures drawn unblended.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <random>

#include "platform/media/Surface.h"
#include "platform/media/Texture.h"

namespace Platform {
namespace {

TexturePtr Red() {
    auto t = std::make_shared<Texture>("red", 8, 8);
    SDL_FillRect(t->Surface(), nullptr, 0xFFFF0000);
    t->MarkChanged();
    return t;
}

uint32_t DrawAndRead(Surface& s, Texture& t) {
    s.Clear({0, 0, 0, 1});
    s.Draw(t, {0, 0, 8, 8}, {0, 0, 8, 8}, 0, {1, 1, 1, 1});
    s.Flush();
    return s.Target()->PixelAt(4, 4);
}

TEST(SurfaceTextures, DrawAfterTheirFirstRendererIsGone) {
    auto t = Red();
    {
        Surface s(32, 32);
        ASSERT_EQ(DrawAndRead(s, *t), 0xFFFF0000u);
        for (int i = 0; i < 4; ++i) {
            s.Resize(32 + i, 32);  // a screen-size change
            EXPECT_EQ(DrawAndRead(s, *t), 0xFFFF0000u) << "after resize " << i;
        }
    }
    for (int i = 0; i < 4; ++i) {  // a render target dropped, a new one made
        Surface s(32, 32);
        EXPECT_EQ(DrawAndRead(s, *t), 0xFFFF0000u) << "surface " << i;
    }
}

TEST(SurfaceTextures, AlternateBetweenTwoLiveSurfaces) {
    auto t = Red();
    Surface screen(32, 32), target(16, 16);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(DrawAndRead(screen, *t), 0xFFFF0000u);
        EXPECT_EQ(DrawAndRead(target, *t), 0xFFFF0000u);
    }
}

// The same fill through the renderer's own blending, on a copy of the same pixels.
void ReferenceFill(SDL_Surface* pixels, const std::optional<PixelRect>& clip, const Rect& dst, Color color) {
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(pixels);
    ASSERT_NE(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    if (clip) {
        SDL_Rect c{clip->x, clip->y, clip->w, clip->h};
        SDL_RenderSetClipRect(r, &c);
    }
    const auto byte = [](float v) { return static_cast<uint8_t>(std::lround(v * 255.0f)); };
    SDL_SetRenderDrawColor(r, byte(color.r), byte(color.g), byte(color.b), byte(color.a));
    SDL_FRect f{dst.x, dst.y, dst.width, dst.height};
    SDL_RenderFillRectF(r, &f);
    SDL_RenderFlush(r);
    SDL_DestroyRenderer(r);
}

TEST(SurfaceFill, TranslucentFillsMatchTheRenderersBlendPixelForPixel) {
    struct Case {
        Rect dst;
        Color color;
        std::optional<PixelRect> clip;
    };
    const Case cases[] = {
        {{0, 0, 37, 23}, {0.2f, 0.4f, 0.8f, 0.4f}, std::nullopt},            // whole surface, odd width
        {{3.7f, 2.2f, 10.6f, 5.9f}, {1, 0, 0, 0.5f}, std::nullopt},          // fractions truncated
        {{-4.5f, -3, 12, 9}, {0, 1, 0.5f, 0.9f}, std::nullopt},              // off the top-left
        {{30, 20, 20, 20}, {1, 1, 1, 0.01f}, std::nullopt},                  // off the bottom-right
        {{5, 5, 0.3f, 0.2f}, {0.5f, 0.5f, 0.5f, 0.5f}, std::nullopt},        // below a pixel: one pixel
        {{0, 0, 37, 23}, {0.9f, 0.1f, 0.3f, 0.7f}, PixelRect{4, 3, 9, 11}},  // clipped
        {{0, 0, 37, 23}, {0.9f, 0.1f, 0.3f, 0.7f}, PixelRect{4, 3, 0, 11}},  // clipped to nothing
        {{2, 2, 30, 15}, {0, 0, 0, 0.996f}, PixelRect{-5, -5, 20, 100}},     // clip beyond the edges
    };
    std::mt19937 random(7);
    for (const Case& c : cases) {
        Surface ours(37, 23);
        SDL_Surface* pixels = ours.Target()->Surface();
        auto* p = static_cast<uint32_t*>(pixels->pixels);
        for (int i = 0; i < 37 * 23; ++i) p[i] = static_cast<uint32_t>(random());
        SDL_Surface* theirs = SDL_ConvertSurface(pixels, pixels->format, 0);
        ASSERT_NE(theirs, nullptr);
        if (c.clip) ours.SetClip(&*c.clip);
        ours.FillRect(c.dst, c.color);
        ours.Flush();
        ReferenceFill(theirs, c.clip, c.dst, c.color);
        const int differing = [&] {
            int n = 0;
            for (int y = 0; y < 23; ++y)
                n += std::memcmp(static_cast<uint8_t*>(pixels->pixels) + y * pixels->pitch,
                                 static_cast<uint8_t*>(theirs->pixels) + y * theirs->pitch, 37 * 4) != 0;
            return n;
        }();
        EXPECT_EQ(differing, 0) << "rows differ for the fill at " << c.dst.x << "," << c.dst.y;
        SDL_FreeSurface(theirs);
    }
}

// An opaque picture drawn at full alpha goes unblended: the pixels must be those of the blended
// draw. The reference is the same picture with one pixel outside the drawn part just short of
// opaque, which keeps it blended.
TEST(SurfaceTextures, OpaquePicturesDrawnUnblendedGiveTheBlendedPixels) {
    const auto picture = [](bool opaque) {
        auto t = std::make_shared<Texture>(opaque ? "opaque" : "blended", 24, 20);
        std::mt19937 random(3);
        auto* p = static_cast<uint32_t*>(t->Surface()->pixels);
        for (int i = 0; i < 24 * 20; ++i) p[i] = 0xFF000000u | (static_cast<uint32_t>(random()) & 0xFFFFFFu);
        if (!opaque) p[24 * 20 - 1] &= 0xFEFFFFFFu;
        t->MarkChanged();
        return t;
    };
    auto fast = picture(true), slow = picture(false);
    struct Case {
        const char* name;
        Rect dst;
        float angle;
        Color tint;
    };
    const Case cases[] = {
        {"unscaled", {5, 4, 23, 19}, 0, {1, 1, 1, 1}},
        {"scaled up", {-3, 2, 61, 37}, 0, {1, 1, 1, 1}},
        {"scaled down, off the edges", {30, 25, 13, 9}, 0, {1, 1, 1, 1}},
        {"tinted", {1, 1, 50, 33}, 0, {0.6f, 0.3f, 0.9f, 1}},
        {"translucent", {1, 1, 50, 33}, 0, {1, 1, 1, 0.5f}},
        {"turned", {6, 6, 30, 20}, 30, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Surface a(40, 30), b(40, 30);
        for (Surface* s : {&a, &b}) s->Clear({0.2f, 0.5f, 0.1f, 1});
        a.Draw(*fast, {0, 0, 23, 19}, c.dst, c.angle, c.tint);
        b.Draw(*slow, {0, 0, 23, 19}, c.dst, c.angle, c.tint);
        a.Flush();
        b.Flush();
        EXPECT_EQ(fast->Opaque(), true);
        EXPECT_EQ(slow->Opaque(), false);
        SDL_Surface* pa = a.Target()->Surface();
        SDL_Surface* pb = b.Target()->Surface();
        int differing = 0;
        for (int y = 0; y < 30; ++y)
            differing += std::memcmp(static_cast<uint8_t*>(pa->pixels) + y * pa->pitch,
                                     static_cast<uint8_t*>(pb->pixels) + y * pb->pitch, 40 * 4) != 0;
        EXPECT_EQ(differing, 0);
    }
}

}  // namespace
}  // namespace Platform
