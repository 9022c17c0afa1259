/*
 * Paints the battle's simple sprites in code, with no image files. Each public function passes
 * Paint a size, a colour and an alpha formula on its first call, then keeps the sprite in a
 * static, so later calls return the same shared object. Changing a returned sprite or its texture
 * would therefore show wherever it is used.
 */
#include "client/battle/gems/GemArt.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/media/Texture.h"

using namespace Platform;

namespace GemArt {

namespace {

uint32_t Argb(float a, uint8_t r, uint8_t g, uint8_t b) {
    const auto alpha = static_cast<uint32_t>(std::clamp(a, 0.f, 1.f) * 255.f + 0.5f);
    return alpha << 24 | uint32_t{r} << 16 | uint32_t{g} << 8 | b;
}

// `alpha` maps a pixel centre, in units of the picture's size (0..1 both ways), to the alpha of
// the colour given.
SpritePtr Paint(const std::string& name, int width, int height, uint8_t r, uint8_t g, uint8_t b,
                const std::function<float(float, float)>& alpha) {
    auto texture = std::make_shared<Texture>(name, width, height);
    SDL_Surface* surface = texture->Surface();
    SDL_LockSurface(surface);
    for (int y = 0; y < height; ++y) {
        // Steps by pitch, which counts bytes and may exceed width * 4, so the offset is added
        // before the cast to 32-bit pixels.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x)
            row[x] = Argb(alpha((static_cast<float>(x) + 0.5f) / static_cast<float>(width),
                                (static_cast<float>(y) + 0.5f) / static_cast<float>(height)),
                          r, g, b);
    }
    SDL_UnlockSurface(surface);
    texture->MarkChanged();
    return std::make_shared<Sprite>(name, texture);
}

// Gives 0 at the centre, 1 at the middle of an edge and about 1.41 in a corner.
float Radius(float u, float v) { return std::hypot(u - 0.5f, v - 0.5f) * 2; }

}  // namespace

SpritePtr Glow() {
    static SpritePtr sprite = Paint("BoardGlow", 64, 64, 255, 255, 255, [](float u, float v) {
        const float d = Radius(u, v);
        // Falls off with the square of the distance: 0.75 halfway out, 0 from the edge on.
        return d >= 1 ? 0.f : 1 - d * d;
    });
    return sprite;
}

SpritePtr ChainHalf() {
    static SpritePtr sprite = Paint("ChainHalf", 48, 20, 235, 225, 200, [](float u, float v) {
        // A stadium outline: distance to the bar's centre line against its half height.
        const float x = std::clamp(u, 0.25f, 0.75f), dx = (u - x) * 48, dy = (v - 0.5f) * 20;
        // Distances are in pixels of the 48 x 20 picture. The centre line runs from x 12 to 36, so
        // a band of 5 to 9.5 around it leaves a hollow middle and ends 2.5 pixels short of each
        // side.
        const float d = std::hypot(dx, dy);
        return d <= 9.5f && d >= 5.f ? 1.f : 0.f;
    });
    return sprite;
}

SpritePtr Ring() {
    static SpritePtr sprite = Paint("BreakRing", 64, 64, 255, 245, 200, [](float u, float v) {
        const float d = Radius(u, v);
        // The rim is solid from 0.8 to 1. Inside it a faint fill rises from 0 at the centre to
        // just under 0.2.
        return d <= 1 && d >= 0.8f ? 1.f : (d < 0.8f ? 0.25f * d : 0.f);
    });
    return sprite;
}

SpritePtr Arrow() {
    static SpritePtr sprite = Paint("TipArrow", 96, 48, 255, 236, 120, [](float u, float v) {
        const float x = std::abs(u - 0.5f) * 2, y = std::abs(v - 0.5f) * 2;
        // A shaft in the middle and a head at each end.
        if (x < 0.55f) return y < 0.22f ? 1.f : 0.f;
        // The head is full height at x = 0.55 and narrows to a point at x = 1; at 0.775 it is half
        // height.
        return y < (1 - x) / 0.45f ? 1.f : 0.f;
    });
    return sprite;
}

SpritePtr BackGlow() {
    static SpritePtr sprite = Paint("BackGlow", 128, 96, 255, 214, 90, [](float u, float v) {
        const float d = std::hypot((u - 0.5f) * 2, (v - 0.5f) * 2);
        // Alpha is 0.85 at the centre and still 0.17 at the middle of each edge, reaching 0 only
        // at d = 1.25, near the corners.
        return std::max(0.f, 1 - d * 0.8f) * 0.85f;
    });
    return sprite;
}

SpritePtr Grid() {
    // 7 x 5 cells of 84 units with the 2 and 5 unit insets of the board, at a quarter scale.
    static SpritePtr sprite = Paint("BoardGrid", 148, 107, 255, 255, 220, [](float u, float v) {
        const float x = u * 592, y = v * 430;
        const float cx = std::fmod(std::max(0.f, x - 2), 84.f), cy = std::fmod(std::max(0.f, y - 5), 84.f);
        const bool inside = x > 2 && x < 590 && y > 5 && y < 425;
        return inside && (cx < 4 || cx > 80 || cy < 4 || cy > 80) ? 0.6f : 0.f;
    });
    return sprite;
}

}  // namespace GemArt
