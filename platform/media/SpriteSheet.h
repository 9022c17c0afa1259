#pragma once
// One texture cut into named sprites (the digit sheet "Number", the icon sheets).
#include <vector>

#include "platform/media/Sprite.h"

namespace Platform {

class SpriteSheet final : public Asset {
public:
    SpriteSheet(std::string name, TexturePtr texture, std::vector<SpritePtr> sprites)
        : Asset(std::move(name)), texture_(std::move(texture)), sprites_(std::move(sprites)) {}
    const TexturePtr& GetTexture() const { return texture_; }
    const std::vector<SpritePtr>& Sprites() const { return sprites_; }

private:
    TexturePtr texture_;
    std::vector<SpritePtr> sprites_;
};

}  // namespace Platform
