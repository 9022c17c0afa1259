/*
 * Draws a sprite or a plain colour into the node's rectangle. Draw drops out early when nothing
 * would show, fits the rectangle to the sprite if asked, converts it to the screen and then picks
 * one of three ways to paint it.
 */
#include "platform/ui/Image.h"

#include <SDL2/SDL.h>

#include <cmath>

#include "platform/ui/RectTransform.h"

namespace Platform {

// Built on the first call and shared by later ones.
Texture& Image::White() {
    static Texture white = [] {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, 0xFFFFFFFF);
        return Texture("White", s);
    }();
    return white;
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    RectTransform& rt = rectTransform();
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite_->GetRect().width);
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite_->GetRect().height);
}

void Image::Draw(DrawContext& ctx) {
    const Color c = DrawColor(ctx);
    if (c.a <= 0) return;
    Rect r = rectTransform().rect();
    if (r.width <= 0 || r.height <= 0) return;
    if (preserveAspect && sprite_ && sprite_->GetRect().height > 0 && r.height > 0) {
        // A 200x100 sprite in a 100x100 rectangle has sa 2 against ra 1, so the height becomes 50
        // and y moves by 25 to centre it.
        const float sa = sprite_->GetRect().width / sprite_->GetRect().height, ra = r.width / r.height;
        if (sa > ra) {
            const float h = r.width / sa;
            r = {r.x, r.y + (r.height - h) / 2, r.width, h};
        } else {
            const float w = r.height * sa;
            r = {r.x + (r.width - w) / 2, r.y, w, r.height};
        }
    }
    Rect dst;
    float angle = 0;
    ctx.ToScreen(GetNode(), r, dst, angle);
    // An unrotated plain colour is rounded to whole pixels; a rotated one stretches the white
    // pixel instead.
    if (sprite_)
        ctx.surface->Draw(*sprite_->GetTexture(), sprite_->SourceRect(), dst, angle, c);
    else if (std::fabs(angle) < 0.01f)
        ctx.surface->FillRect({std::round(dst.x), std::round(dst.y), std::round(dst.width), std::round(dst.height)}, c);
    else
        ctx.surface->Draw(White(), {0, 0, 1, 1}, dst, angle, c);
}

}  // namespace Platform
