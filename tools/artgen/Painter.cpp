/*
 * Draws simple shapes pixel by pixel into a 32-bit texture held by reference. Each shape method
 * works out which pixels it covers, testing pixel centres for the round and slanted shapes, and
 * hands them to Put, directly or through Rect. Put alone touches the surface: it clips and blends,
 * so shapes may overhang the texture, and calls stack in order with later ones on top.
 */
#include "tools/artgen/Painter.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace ArtGen {

// The factor may exceed 1: 250 scaled by 1.25 gives 312.5 and is held at 255. Fractions are cut
// off, and alpha is kept.
Rgba Rgba::Scaled(float f) const {
    auto s = [f](uint8_t v) { return static_cast<uint8_t>(std::clamp(static_cast<float>(v) * f, 0.0f, 255.0f)); };
    return {s(r), s(g), s(b), a};
}

void Painter::Put(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= t_.Width() || y >= t_.Height()) return;
    SDL_Surface* s = t_.Surface();
    // The pitch counts bytes and can be more than width * 4, so the row offset is added before the
    // cast to 32-bit pixels.
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
    // Source over, so outlines and digits sit on what is already there.
    const uint32_t old = row[x];
    const float a = static_cast<float>(c.a) / 255.0f;
    auto mix = [a](uint32_t under, uint8_t over) {
        return static_cast<uint32_t>(std::lround(static_cast<float>(over) * a + static_cast<float>(under) * (1 - a)));
    };
    // Alpha 160 over an opaque pixel gives 160 + 255 * 95 / 255 = 255; over an empty one it stays
    // 160.
    const uint32_t oa = std::min<uint32_t>(255, c.a + ((old >> 24) & 0xFF) * (255 - c.a) / 255);
    // The two weights in mix add up to 1, so each channel stays within 0 to 255 and cannot spill
    // into its neighbour.
    row[x] =
        (oa << 24) | (mix((old >> 16) & 0xFF, c.r) << 16) | (mix((old >> 8) & 0xFF, c.g) << 8) | mix(old & 0xFF, c.b);
}

void Painter::Fill(Rgba c) {
    for (int y = 0; y < t_.Height(); ++y)
        for (int x = 0; x < t_.Width(); ++x) Put(x, y, c);
}

void Painter::Rect(int x, int y, int w, int h, Rgba c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) Put(i, j, c);
}

void Painter::VerticalFade(int x, int y, int w, int h, Rgba top, Rgba bottom) {
    for (int j = 0; j < h; ++j) {
        // Dividing by h - 1 makes the last row exactly `bottom`: five rows give 0, 0.25, 0.5,
        // 0.75, 1. A single row would divide by zero, so it takes `top`.
        const float f = h > 1 ? static_cast<float>(j) / static_cast<float>(h - 1) : 0.0f;
        auto lerp = [f](uint8_t a, uint8_t b) {
            return static_cast<uint8_t>(std::lround(static_cast<float>(a) * (1 - f) + static_cast<float>(b) * f));
        };
        Rect(x, y + j, w, 1,
             {lerp(top.r, bottom.r), lerp(top.g, bottom.g), lerp(top.b, bottom.b), lerp(top.a, bottom.a)});
    }
}

namespace {

// Whether a pixel centre lies inside the rounded rectangle.
bool InRound(int i, int j, int x, int y, int w, int h, int r) {
    const float px = static_cast<float>(i) + 0.5f, py = static_cast<float>(j) + 0.5f;
    // Clamping finds the nearest point of the rectangle shrunk by r; the pixel is inside if that
    // point is within r. With x = y = 0, w = h = 10, r = 3, pixel (0, 0) has 2.5² + 2.5² = 12.5 >
    // 9 and is cut; (1, 0) has 8.5 and stays. r must not exceed half of w or h, since std::clamp
    // needs ordered bounds.
    const float cx = std::clamp(px, static_cast<float>(x + r), static_cast<float>(x + w - r));
    const float cy = std::clamp(py, static_cast<float>(y + r), static_cast<float>(y + h - r));
    const float dx = px - cx, dy = py - cy;
    return px >= static_cast<float>(x) && px <= static_cast<float>(x + w) && py >= static_cast<float>(y) &&
           py <= static_cast<float>(y + h) && dx * dx + dy * dy <= static_cast<float>(r * r);
}

}  // namespace

void Painter::RoundRect(int x, int y, int w, int h, int radius, Rgba c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (InRound(i, j, x, y, w, h, radius)) Put(i, j, c);
}

void Painter::RoundFrame(int x, int y, int w, int h, int radius, int width, Rgba c) {
    // Shrinking the radius by the width keeps both corner arcs on one centre, so the frame is
    // evenly thick. Once width reaches radius, the inner corners are square.
    const int inner = std::max(0, radius - width);
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (InRound(i, j, x, y, w, h, radius) &&
                !InRound(i, j, x + width, y + width, w - 2 * width, h - 2 * width, inner))
                Put(i, j, c);
}

void Painter::Disc(float cx, float cy, float radius, Rgba c) {
    for (int j = 0; j < t_.Height(); ++j)
        for (int i = 0; i < t_.Width(); ++i) {
            const float dx = static_cast<float>(i) + 0.5f - cx, dy = static_cast<float>(j) + 0.5f - cy;
            if (dx * dx + dy * dy <= radius * radius) Put(i, j, c);
        }
}

void Painter::Ring(float cx, float cy, float radius, float width, Rgba c) {
    for (int j = 0; j < t_.Height(); ++j)
        for (int i = 0; i < t_.Width(); ++i) {
            const float dx = static_cast<float>(i) + 0.5f - cx, dy = static_cast<float>(j) + 0.5f - cy;
            const float d = std::sqrt(dx * dx + dy * dy);
            // The width grows inwards: radius 54 and width 5 cover distances 49 to 54.
            if (d <= radius && d >= radius - width) Put(i, j, c);
        }
}

void Painter::Diamond(float cx, float cy, float rx, float ry, Rgba light, Rgba dark) {
    for (int j = 0; j < t_.Height(); ++j)
        for (int i = 0; i < t_.Width(); ++i) {
            // Dividing by the half-axes, which must not be zero, reduces the test to |dx| + |dy|
            // <= 1.
            const float dx = std::abs(static_cast<float>(i) + 0.5f - cx) / rx;
            const float dy = (static_cast<float>(j) + 0.5f - cy) / ry;
            if (dx + std::abs(dy) > 1) continue;
            // The test above leaves dy within -1 to 1, so f runs from 0 at the top to 1 at the
            // bottom.
            const float f = (dy + 1) / 2;
            auto lerp = [f](uint8_t a, uint8_t b) {
                return static_cast<uint8_t>(std::lround(static_cast<float>(a) * (1 - f) + static_cast<float>(b) * f));
            };
            Put(i, j, {lerp(light.r, dark.r), lerp(light.g, dark.g), lerp(light.b, dark.b), 255});
        }
}

void Painter::Digits(const std::string& digits, int cx, int cy, int scale, Rgba c) {
    // Rows of the 3 x 5 font, top first, three bits each (high bit left).
    static constexpr uint8_t font[10][5] = {
        {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
        {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
    };
    const int n = static_cast<int>(digits.size());
    // Each character takes three columns and a gap, without the last gap: two digits at scale 4
    // are 28 pixels wide.
    const int width = (n * 4 - 1) * scale;
    int x0 = cx - width / 2;
    const int y0 = cy - 5 * scale / 2;
    for (char ch : digits) {
        // 4 >> col tests the bits from left to right, so a row value of 6 lights the left two
        // columns.
        if (ch >= '0' && ch <= '9')
            for (int row = 0; row < 5; ++row)
                for (int col = 0; col < 3; ++col)
                    if (font[ch - '0'][row] & (4 >> col)) Rect(x0 + col * scale, y0 + row * scale, scale, scale, c);
        // Other characters advance too, leaving a blank cell that the centring has counted.
        x0 += 4 * scale;
    }
}

}  // namespace ArtGen
