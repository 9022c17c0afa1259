#pragma once
// A rectangle of a texture with a pivot. Rectangles count in texture pixels from the bottom-left
// corner, as the pictures' names and cuts are given; the sprite's outline mesh is its quad.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Vector.h"
#include "platform/media/Texture.h"

namespace Platform {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

class Sprite final : public Asset {
public:
    static constexpr float PixelsPerUnit = 100;

    // Over the whole texture when `rect` has no size; the pivot is normalised (centre by default).
    Sprite(std::string name, TexturePtr texture, Rect rect = {}, Vec2 pivot = {0.5f, 0.5f});

    const TexturePtr& GetTexture() const { return texture_; }
    const Rect& GetRect() const { return rect_; }
    Vec2 Pivot() const { return pivot_; }
    // The rectangle with y from the top, as the drawing side counts.
    Rect SourceRect() const {
        return {rect_.x, static_cast<float>(texture_->Height()) - rect_.yMax(), rect_.width, rect_.height};
    }

    // Outline mesh: corners in units around the pivot, texture coordinates, two triangles.
    const std::array<Vec2, 4>& Vertices() const { return vertices_; }
    const std::array<Vec2, 4>& Uv() const { return uv_; }
    const std::array<uint16_t, 6>& Triangles() const { return triangles_; }

private:
    TexturePtr texture_;
    Rect rect_;
    Vec2 pivot_;
    std::array<Vec2, 4> vertices_{};
    std::array<Vec2, 4> uv_{};
    std::array<uint16_t, 6> triangles_{0, 1, 2, 2, 1, 3};
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace Platform
