/*
 * Works out a sprite's quad and texture coordinates once, at construction, so drawing only reads
 * them.
 */
#include "platform/media/Sprite.h"

namespace Platform {

Sprite::Sprite(std::string name, TexturePtr texture, Rect rect, Vec2 pivot)
    : Asset(std::move(name)), texture_(std::move(texture)), rect_(rect), pivot_(pivot) {
    const float tw = texture_ ? static_cast<float>(texture_->Width()) : 0;
    const float th = texture_ ? static_cast<float>(texture_->Height()) : 0;
    if (rect_.width <= 0 || rect_.height <= 0) rect_ = {0, 0, tw, th};
    const float w = rect_.width / PixelsPerUnit, h = rect_.height / PixelsPerUnit;
    // Corners run top-left, top-right, bottom-left, bottom-right with y up: 200 by 100 pixels with
    // a centred pivot spans -1 to 1 across and -0.5 to 0.5 up.
    const float left = -pivot_.x * w, bottom = -pivot_.y * h;
    vertices_ = {Vec2{left, bottom + h}, Vec2{left + w, bottom + h}, Vec2{left, bottom}, Vec2{left + w, bottom}};
    if (tw > 0 && th > 0) {
        const float u0 = rect_.x / tw, u1 = rect_.xMax() / tw, v0 = rect_.y / th, v1 = rect_.yMax() / th;
        uv_ = {Vec2{u0, v1}, Vec2{u1, v1}, Vec2{u0, v0}, Vec2{u1, v0}};
    }
}

}  // namespace Platform
