/*
 * Converts a node's local rectangle to screen pixels and mixes the colour a graphic is drawn with.
 * ToScreen takes its scale from pixelsPerWorld, so Prepare has to run first and again after the
 * view changes.
 */
#include "platform/ui/Graphic.h"

#include <cmath>

#include "platform/engine/Node.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

void DrawContext::ToScreen(const Node& node, const Rect& local, Rect& dst, float& angle) const {
    const Vec2 c = ToScreenPoint(node.TransformPoint({local.x + local.width / 2, local.y + local.height / 2, 0}));
    const Vec3 scale = node.LossyScale();
    // The absolute value keeps the size positive when a node is mirrored by a negative scale.
    const float w = std::fabs(local.width * scale.x * pixelsPerWorld.x);
    const float h = std::fabs(local.height * scale.y * pixelsPerWorld.y);
    dst = {c.x - w / 2, c.y - h / 2, w, h};
    angle = -node.WorldRotation();
}

void DrawContext::Prepare() {
    const Matrix4 p = view.Projection();
    // Clip space is two units across, hence the half: 0.2 * 1 * 1000 / 2 gives 100 pixels.
    pixelsPerWorld = {p.m[0][0] * view.viewport.width * view.screen.x / 2,
                      p.m[1][1] * view.viewport.height * view.screen.y / 2};
}

Vec2 DrawContext::ToScreenPoint(Vec3 world) const {
    const Vec3 s = view.WorldToScreen(world);
    return {s.x, view.screen.y - s.y};
}

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(GetNode()); }

Color Graphic::DrawColor(const DrawContext& ctx) const {
    const Color t = material()->Tint();
    return {color.r * t.r, color.g * t.g, color.b * t.b, color.a * t.a * ctx.alpha};
}

}  // namespace Platform
