/*
 * Converts between world points and screen pixels, and picks the main camera. Camera::View copies
 * the node's position, the screen size and the camera's settings into a CameraView, which does the
 * arithmetic. World points pass through the projection to -1..1 and then into the viewport's
 * pixels; ScreenToWorld takes the same steps backwards.
 */
#include "platform/ui/Camera.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"

namespace Platform {

Matrix4 CameraView::DefaultProjection() const {
    const float vw = viewport.width * screen.x, vh = viewport.height * screen.y;
    const float aspect = vh > 0 ? vw / vh : 1;
    const float size = orthographicSize > 0 ? orthographicSize : 1;
    // With size 5 on a 640 x 1136 screen the aspect is about 0.563, so x = 2.82 and y = 5 map to
    // 1.
    return Matrix4::Scale({1 / (size * aspect), 1 / size, 1});
}

Vec3 CameraView::WorldToScreen(Vec3 world) const {
    const Vec3 ndc = Projection().MultiplyPoint(world - position);
    const float vx = viewport.x * screen.x, vy = viewport.y * screen.y;
    const float vw = viewport.width * screen.x, vh = viewport.height * screen.y;
    return {vx + (ndc.x + 1) * 0.5f * vw, vy + (ndc.y + 1) * 0.5f * vh, world.z};
}

Vec3 CameraView::ScreenToWorld(Vec2 p) const {
    const float vx = viewport.x * screen.x, vy = viewport.y * screen.y;
    const float vw = viewport.width * screen.x, vh = viewport.height * screen.y;
    // A viewport without width or height would divide by zero; its points count as the centre
    // instead.
    const Vec3 ndc{vw > 0 ? (p.x - vx) / vw * 2 - 1 : 0, vh > 0 ? (p.y - vy) / vh * 2 - 1 : 0, 0};
    Matrix4 inv;
    // A custom projection may have no inverse; callers then get NaN in x and y.
    if (!Projection().Inverse(inv)) return {NAN, NAN, 0};
    const Vec3 v = inv.MultiplyPoint(ndc);
    return {v.x + position.x, v.y + position.y, position.z};
}

CameraView Camera::View() const {
    CameraView v;
    v.position = GetNode().Position();
    v.orthographicSize = orthographicSize;
    v.viewport = viewport_;
    v.screen = {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    v.customProjection = custom_;
    v.projection = projection_;
    return v;
}

Camera* Camera::Main() {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    Camera* first = nullptr;
    for (size_t s = 0; s < e->SceneCount(); ++s) {
        Scene& scene = e->SceneAt(s);
        for (size_t i = 0; i < scene.RootCount(); ++i)
            for (Camera* c : scene.Root(i).GetComponentsInChildren<Camera>()) {
                if (!c->IsActiveAndEnabled()) continue;
                // The name wins at once, even over enabled cameras met earlier.
                if (c->GetNode().Name() == "Main Camera") return c;
                if (!first) first = c;
            }
    }
    return first;
}

Vec3 Camera::ScreenToWorld(const Camera* camera, Vec2 screen) {
    if (camera) return camera->ScreenToWorldPoint(screen);
    return Canvas::DefaultView().ScreenToWorld(screen);
}

}  // namespace Platform
