/*
 * Fits a canvas to the screen and supplies the view it is drawn with. UpdateCanvas first derives
 * the scale factor, then the canvas size from it, and brings the node, the camera and the
 * rectangle into line with that size. CanvasSize and View read the stored factor, so after a
 * change of screen or reference they are current only once UpdateCanvas has run again.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Node.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace Platform {
namespace {

// Blends the two ratios as logarithms, so doubling and halving cancel out. With a 640 x 1136
// reference on a 1280 x 1136 screen the logs are 1 and 0; a match of 0.5 gives 2^0.5, about 1.41.
// A reference side of zero or less gives 1.
float ScaleFor(Vec2 reference, float match) {
    const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    if (reference.x <= 0 || reference.y <= 0) return 1;
    const float lw = std::log2(sw / reference.x), lh = std::log2(sh / reference.y);
    return std::exp2(lw + (lh - lw) * std::clamp(match, 0.0f, 1.0f));
}

}  // namespace

void Canvas::OnCreate() { UpdateCanvas(); }

Vec2 Canvas::CanvasSize() const {
    return {static_cast<float>(Screen::width()) / scaleFactor_, static_cast<float>(Screen::height()) / scaleFactor_};
}

void Canvas::UpdateCanvas() {
    scaleFactor_ = ScaleFor(referenceResolution, matchWidthOrHeight);
    const Vec2 size = CanvasSize();
    RectTransform& rt = RectTransform::Of(GetNode());
    Node& node = GetNode();
    const float k = 1 / UnitsPerWorldUnit;
    if (node.LocalScale() != Vec3{k, k, 1}) node.SetLocalScale({k, k, 1});
    Camera* cam = worldCamera.Get();
    if (cam) {
        // The orthographic size is half the visible height in world units: 1136 canvas units give
        // 5.68.
        cam->orthographicSize = size.y / (2 * UnitsPerWorldUnit);
        const Vec3 c = cam->GetNode().Position();
        const Vec3 p = node.Position();
        // The canvas follows the camera in x and y but keeps its own z.
        if (p.x != c.x || p.y != c.y) node.SetPosition({c.x, c.y, p.z});
    }
    if (rt.anchorMin() != Vec2{0.5f, 0.5f} || rt.anchorMax() != Vec2{0.5f, 0.5f} || rt.pivot() != Vec2{0.5f, 0.5f} ||
        rt.sizeDelta() != size)
        rt.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, rt.anchoredPosition());
}

CameraView Canvas::View() const {
    if (Camera* cam = worldCamera.Get()) return cam->View();
    CameraView v;
    v.orthographicSize = CanvasSize().y / (2 * UnitsPerWorldUnit);
    v.screen = {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    return v;
}

Canvas* Canvas::Of(const Node& node) {
    for (const Node* n = &node; n; n = n->Parent())
        if (auto* c = n->GetComponent<Canvas>()) return c;
    return nullptr;
}

CameraView Canvas::DefaultView() {
    CameraView v;
    const float scale = ScaleFor({640, 1136}, 0);
    v.orthographicSize = static_cast<float>(Screen::height()) / scale / (2 * UnitsPerWorldUnit);
    v.screen = {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    return v;
}

}  // namespace Platform
