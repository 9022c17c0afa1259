#pragma once
// A software drawing target over a texture's pixels: the one drawing path, used for the screen's
// back buffer (shown in a window or kept offscreen) and for render targets.
#include <optional>

#include "platform/engine/Vector.h"
#include "platform/media/Sprite.h"
#include "platform/media/Texture.h"

struct SDL_Renderer;

namespace Platform {

// A pixel rectangle, y from the top.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

class Surface {
public:
    Surface(int width, int height);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    int Width() const { return target_->Width(); }
    int Height() const { return target_->Height(); }
    const TexturePtr& Target() const { return target_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    // Resizes the target (its pixels are cleared).
    void Resize(int width, int height);

    void Clear(Color color);
    // No clip when `clip` is null.
    void SetClip(const PixelRect* clip);
    // `src` in texture pixels from the top; `dst` in target pixels (fractions allowed); the angle
    // in degrees clockwise on screen about the destination's centre.
    void Draw(Texture& texture, const Rect& src, const Rect& dst, float angle, Color color);
    // Four corners (top-left, top-right, bottom-left, bottom-right) with a colour each.
    void DrawQuad(Texture* texture, const Rect& src, const Vec2 corners[4], const Color colors[4]);
    void FillRect(const Rect& dst, Color color);
    void DrawLine(Vec2 a, Vec2 b, Color color);
    // Makes what was drawn visible in the target's pixels.
    void Flush();

private:
    // Blends a translucent fill straight into the pixels, as the renderer would but four pixels at a
    // time: full-screen dimmers behind pop views are most of a frame's pixels.
    void BlendFill(const Rect& dst, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

    TexturePtr target_;
    SDL_Renderer* renderer_ = nullptr;
    // The renderer's clip as last set, which the direct fill must honour too.
    std::optional<PixelRect> clip_;
};

}  // namespace Platform
