/*
 * Draws pictures, quads, fills and lines through an SDL software renderer that writes into the
 * pixels of a texture held here. Calls go to the renderer's queue, except translucent fills, which
 * flush that queue and then blend into the pixels directly. The clip is therefore kept twice, in
 * the renderer and in `clip_`. Between calls the renderer rests in blend mode. Flush has to run
 * before the target is read or drawn elsewhere, since it empties the queue and marks the pixels as
 * changed.
 */
#include "platform/media/Surface.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Platform {
namespace {

// Clamps before scaling, so a value outside 0 to 1 cannot wrap around in the byte: 1.2 gives 255,
// and 0.5 gives 128.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color ToSdl(Color c) { return SDL_Color{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// x / 255 rounded down, exact for x up to 255 * 255.
constexpr unsigned Div255(unsigned x) { return (x + 1 + (x >> 8)) >> 8; }

// One row of ARGB8888 pixels: each byte becomes byte * inverse / 255 + the byte of `add`.
void BlendRow(uint32_t* row, int count, uint32_t add, unsigned inverse) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
    const __m128i inv = _mm_set1_epi16(static_cast<int16_t>(inverse));
    const __m128i plus = _mm_set1_epi32(static_cast<int32_t>(add));
    auto scale = [&](__m128i v) {
        // Two bytes multiply to at most 65025 and the sum below reaches at most 65280, so unsigned
        // 16-bit lanes hold both; the shift must be the logical one.
        const __m128i x = _mm_mullo_epi16(v, inv);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
    };
    for (; i + 4 <= count; i += 4) {
        __m128i p;
        std::memcpy(&p, row + i, sizeof p);
        const __m128i lo = scale(_mm_unpacklo_epi8(p, zero)), hi = scale(_mm_unpackhi_epi8(p, zero));
        // A plain add is enough because `add` is premultiplied: a scaled byte is at most `inverse`
        // and an added one at most the fill's alpha, which together make 255. A larger `add` would
        // wrap here and carry into the next channel in the loop below.
        p = _mm_add_epi8(_mm_packus_epi16(lo, hi), plus);
        std::memcpy(row + i, &p, sizeof p);
    }
#endif
    // Takes the last pixels of a row, or all of them without SSE2, with the same rounding, so no
    // seam shows.
    for (; i < count; ++i) {
        uint32_t p = row[i], out = 0;
        for (int shift = 0; shift < 32; shift += 8)
            out |= (Div255(((p >> shift) & 0xFF) * inverse) + ((add >> shift) & 0xFF)) << shift;
        row[i] = out;
    }
}

}  // namespace

Surface::Surface(int width, int height) { Resize(width, height); }

Surface::~Surface() {
    if (renderer_) {
        Texture::RendererDestroyed(renderer_);
        SDL_DestroyRenderer(renderer_);
    }
}

void Surface::Resize(int width, int height) {
    // The old renderer draws into the old target's pixels, so it goes before `target_` is
    // replaced. It is unregistered first, so that textures stop counting their copies as alive.
    if (renderer_) {
        Texture::RendererDestroyed(renderer_);
        SDL_DestroyRenderer(renderer_);
    }
    target_ = std::make_shared<Texture>("Surface", std::max(width, 1), std::max(height, 1));
    renderer_ = SDL_CreateSoftwareRenderer(target_->Surface());
    if (renderer_) {
        Texture::RendererCreated(renderer_);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
}

void Surface::Clear(Color color) {
    SDL_Color c = ToSdl(color);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
    // Blending is the mode DrawLine relies on without setting it, so whoever switches it off must
    // switch it back.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    clip_.reset();
}

void Surface::SetClip(const PixelRect* clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        clip_.reset();
        return;
    }
    SDL_Rect r{clip->x, clip->y, std::max(clip->w, 0), std::max(clip->h, 0)};
    SDL_RenderSetClipRect(renderer_, &r);
    // Keeps the clamped rectangle, so BlendFill cuts at the same edges; with a width of 0 it draws
    // nothing.
    clip_ = PixelRect{r.x, r.y, r.w, r.h};
}

void Surface::Draw(Texture& texture, const Rect& src, const Rect& dst, float angle, Color color) {
    // Has to come before Opaque() is asked below: this call refreshes the copy and, with it, the
    // opaque flag.
    SDL_Texture* t = texture.DeviceTexture(renderer_);
    if (!t) return;
    SDL_Color c = ToSdl(color);
    if (c.a == 0) return;
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    // Blending an opaque pixel at full alpha gives the pixel itself, so the result is the same. A
    // turned copy has empty corners, which must stay blended.
    const bool turned = std::fabs(angle) >= 0.01f;
    SDL_SetTextureBlendMode(t, texture.Opaque() && c.a == 255 && !turned ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_Rect s{static_cast<int>(std::lround(src.x)), static_cast<int>(std::lround(src.y)),
               static_cast<int>(std::lround(src.width)), static_cast<int>(std::lround(src.height))};
    // Whole pixels, so a picture looks the same wherever it is drawn.
    SDL_Rect d{static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)),
               static_cast<int>(std::lround(dst.xMax())) - static_cast<int>(std::lround(dst.x)),
               static_cast<int>(std::lround(dst.yMax())) - static_cast<int>(std::lround(dst.y))};
    // The size is the difference of the rounded edges, so neighbours meet without a gap: two
    // pictures 10.4 wide at 0 and 10.4 cover 0 to 10 and 10 to 21. A thin one can round away: 0.6
    // wide at 0.6 runs from 1 to 1.
    if (d.w <= 0 || d.h <= 0) return;
    if (!turned)
        SDL_RenderCopy(renderer_, t, &s, &d);
    else
        SDL_RenderCopyEx(renderer_, t, &s, &d, angle, nullptr, SDL_FLIP_NONE);
}

void Surface::DrawQuad(Texture* texture, const Rect& src, const Vec2 corners[4], const Color colors[4]) {
    SDL_Texture* t = texture ? texture->DeviceTexture(renderer_) : nullptr;
    float tw = texture ? static_cast<float>(texture->Width()) : 1,
          th = texture ? static_cast<float>(texture->Height()) : 1;
    const float u0 = src.x / tw, u1 = src.xMax() / tw, v0 = src.y / th, v1 = src.yMax() / th;
    const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{SDL_FPoint{corners[i].x, corners[i].y}, ToSdl(colors[i]), uv[i]};
    if (t) {
        // Draw leaves its tint on this same device copy; here the colours come from the vertices,
        // so the tint goes back to neutral.
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);  // the corners' colours may be translucent
    }
    static const int indices[6] = {0, 1, 2, 2, 1, 3};
    SDL_RenderGeometry(renderer_, t, v, 4, indices, 6);
}

void Surface::FillRect(const Rect& dst, Color color) {
    SDL_Color c = ToSdl(color);
    if (c.a == 0) return;
    if (c.a < 255 && target_->Surface()->format->format == SDL_PIXELFORMAT_ARGB8888) {
        BlendFill(dst, c.r, c.g, c.b, c.a);
        return;
    }
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_FRect r{dst.x, dst.y, dst.width, dst.height};
    // An opaque fill blends to its own colour: the plain fill gives the same pixels several
    // times faster than blending each one.
    if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(renderer_, &r);
    if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Surface::BlendFill(const Rect& dst, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    // The renderer's own rules: the rectangle truncated, at least a pixel wide, inside the clip.
    int x0 = static_cast<int>(dst.x), y0 = static_cast<int>(dst.y);
    // Position and size are truncated separately: 5.9 wide at 10.7 covers pixels 10 to 14. The end
    // bounds are exclusive.
    int x1 = x0 + std::max(static_cast<int>(dst.width), 1), y1 = y0 + std::max(static_cast<int>(dst.height), 1);
    SDL_Surface* pixels = target_->Surface();
    int cx0 = 0, cy0 = 0, cx1 = pixels->w, cy1 = pixels->h;
    if (clip_) {
        cx0 = std::max(cx0, clip_->x), cy0 = std::max(cy0, clip_->y);
        cx1 = std::min(cx1, clip_->x + clip_->w), cy1 = std::min(cy1, clip_->y + clip_->h);
    }
    x0 = std::max(x0, cx0), y0 = std::max(y0, cy0), x1 = std::min(x1, cx1), y1 = std::min(y1, cy1);
    if (x0 >= x1 || y0 >= y1) return;
    // What was queued before lands first, as it would in the renderer's own order.
    SDL_RenderFlush(renderer_);
    // Rounding down keeps each product at or below `a`, as BlendRow needs. White at alpha 128 adds
    // 128 to each channel; a white pixel scales by 127 / 255 to 127 and lands on 255 again.
    const auto premultiplied = [a](unsigned v) { return v * a / 255; };
    const uint32_t add =
        static_cast<uint32_t>(a) << 24 | premultiplied(r) << 16 | premultiplied(g) << 8 | premultiplied(b);
    if (SDL_MUSTLOCK(pixels)) SDL_LockSurface(pixels);
    auto* base = static_cast<uint8_t*>(pixels->pixels);
    for (int y = y0; y < y1; ++y)
        BlendRow(reinterpret_cast<uint32_t*>(base + static_cast<ptrdiff_t>(y) * pixels->pitch) + x0, x1 - x0, add,
                 255u - a);
    if (SDL_MUSTLOCK(pixels)) SDL_UnlockSurface(pixels);
}

void Surface::DrawLine(Vec2 a, Vec2 b, Color color) {
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderDrawLineF(renderer_, a.x, a.y, b.x, b.y);
}

// The version rises only here, so a target drawn as a texture without this call would show its
// previous upload.
void Surface::Flush() {
    SDL_RenderFlush(renderer_);
    target_->MarkChanged();
}

}  // namespace Platform
