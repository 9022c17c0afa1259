#include "platform/media/Surface.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color ToSdl(Color c) { return SDL_Color{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

}  // namespace

Surface::Surface(int width, int height) { Resize(width, height); }

Surface::~Surface() {
    if (renderer_) {
        Texture::RendererDestroyed(renderer_);
        SDL_DestroyRenderer(renderer_);
    }
}

void Surface::Resize(int width, int height) {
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
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Surface::SetClip(const PixelRect* clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r{clip->x, clip->y, std::max(clip->w, 0), std::max(clip->h, 0)};
    SDL_RenderSetClipRect(renderer_, &r);
}

void Surface::Draw(Texture& texture, const Rect& src, const Rect& dst, float angle, Color color) {
    SDL_Texture* t = texture.DeviceTexture(renderer_);
    if (!t) return;
    SDL_Color c = ToSdl(color);
    if (c.a == 0) return;
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    SDL_Rect s{static_cast<int>(std::lround(src.x)), static_cast<int>(std::lround(src.y)),
               static_cast<int>(std::lround(src.width)), static_cast<int>(std::lround(src.height))};
    // Whole pixels, so a picture looks the same wherever it is drawn.
    SDL_Rect d{static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)),
               static_cast<int>(std::lround(dst.xMax())) - static_cast<int>(std::lround(dst.x)),
               static_cast<int>(std::lround(dst.yMax())) - static_cast<int>(std::lround(dst.y))};
    if (d.w <= 0 || d.h <= 0) return;
    if (std::fabs(angle) < 0.01f)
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
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
    }
    static const int indices[6] = {0, 1, 2, 2, 1, 3};
    SDL_RenderGeometry(renderer_, t, v, 4, indices, 6);
}

void Surface::FillRect(const Rect& dst, Color color) {
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_FRect r{dst.x, dst.y, dst.width, dst.height};
    // An opaque fill blends to its own colour: the plain fill gives the same pixels several
    // times faster than blending each one.
    if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(renderer_, &r);
    if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Surface::DrawLine(Vec2 a, Vec2 b, Color color) {
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderDrawLineF(renderer_, a.x, a.y, b.x, b.y);
}

void Surface::Flush() {
    SDL_RenderFlush(renderer_);
    target_->MarkChanged();
}

}  // namespace Platform
