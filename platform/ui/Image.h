#pragma once
// A picture in a rectangle: a sprite (or a plain colour without one), stretched to the rectangle
// or fitted inside it keeping its proportions.
#include "platform/media/Sprite.h"
#include "platform/ui/Graphic.h"

namespace Platform {

class Image : public Graphic {
    GLIM_COMPONENT(Image)

public:
    bool preserveAspect = false;

    const SpritePtr& sprite() const { return sprite_; }
    void sprite(SpritePtr s) { sprite_ = std::move(s); }
    // The rectangle takes the sprite's size in pixels.
    void SetNativeSize();

    void Draw(DrawContext& ctx) override;
    float PreferredWidth() override { return sprite_ ? sprite_->GetRect().width : 0; }
    float PreferredHeight() override { return sprite_ ? sprite_->GetRect().height : 0; }

    // A white pixel, for plain colours and particles.
    static Texture& White();

private:
    SpritePtr sprite_;
};

}  // namespace Platform
