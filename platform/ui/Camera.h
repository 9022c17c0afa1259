#pragma once
// An orthographic 2D camera: it looks at its node's position, orthographicSize world units from
// the centre to the top edge, into a normalised viewport of the screen. The projection maps the
// view to -1..1 and can be replaced (the scissor aid does). Screen points are pixels with the
// origin at the bottom-left, as pointer positions are given.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/media/Sprite.h"
#include "platform/media/Surface.h"
#include "platform/ui/Matrix4.h"

namespace Platform {

// The numbers a camera maps with; a canvas without a camera uses one of its own.
struct CameraView {
    Vec3 position{};
    float orthographicSize = 5;
    Rect viewport{0, 0, 1, 1};
    Vec2 screen{640, 1136};
    bool customProjection = false;
    Matrix4 projection;

    Matrix4 DefaultProjection() const;
    Matrix4 Projection() const { return customProjection ? projection : DefaultProjection(); }
    // World to screen pixels (bottom-left origin); z passes through.
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec2 screenPoint) const;
};

class Camera : public Component {
    GLIM_COMPONENT(Camera)

public:
    float orthographicSize = 5;
    Color backgroundColor{0, 0, 0, 1};
    // Drawn into this target instead of the screen when set (views drawn into a texture).
    std::shared_ptr<Surface> targetTexture;

    Rect rect() const { return viewport_; }
    void rect(Rect normalised) { viewport_ = normalised; }
    Matrix4 projectionMatrix() const { return View().Projection(); }
    void projectionMatrix(const Matrix4& m) {
        projection_ = m;
        custom_ = true;
    }
    void ResetProjectionMatrix() { custom_ = false; }

    CameraView View() const;
    Vec3 WorldToScreenPoint(Vec3 world) const { return View().WorldToScreen(world); }
    Vec3 ScreenToWorldPoint(Vec2 screen) const { return View().ScreenToWorld(screen); }

    // The main camera: the first enabled camera named "Main Camera", else the first one.
    static Camera* Main();
    // Through a camera, or through the screen's default view when there is none.
    static Vec3 ScreenToWorld(const Camera* camera, Vec2 screen);

private:
    Rect viewport_{0, 0, 1, 1};
    Matrix4 projection_;
    bool custom_ = false;
};

}  // namespace Platform
