/*
 * Keeps a ring buffer of timestamped node positions and draws it as a strip of quads. After each
 * frame old points are dropped and a new one is added if the node moved far enough; rendering
 * joins neighbouring points, oldest first.
 */
#include "platform/ui/TrailRenderer.h"

#include "platform/engine/Engine.h"

namespace Platform {

void TrailRenderer::OnAfterFrame() {
    const double now = GetEngine().Time().Time();
    const Vec3 p = GetNode().Position();
    // Points are stored in time order, so expiry can stop at the first one young enough.
    while (count_ > 0 && now - At(0).time > time) {
        head_ = (head_ + 1) % Capacity;
        --count_;
    }
    const bool moved = !hasLast_ || (p - last_).Length() >= minVertexDistance;
    if (moved) stillSince_ = now;
    if (emitting && moved) {
        // A full ring gives up its oldest point; otherwise At(count_) would wrap onto it.
        if (count_ == Capacity) {
            head_ = (head_ + 1) % Capacity;
            --count_;
        }
        At(count_) = {p, now};
        ++count_;
        last_ = p;
        hasLast_ = true;
    }
    // hasLast_ spares a node that has not yet left a point.
    if (autodestruct && hasLast_ && count_ == 0 && now - stillSince_ >= time) GetEngine().Destroy(GetNode());
}

void TrailRenderer::Render(DrawContext& ctx) {
    if (count_ < 2) return;
    const Color tint = CurrentMaterial()->Tint();
    const double newest = At(count_ - 1).time;
    for (int i = 0; i + 1 < count_; ++i) {
        const Point& a = At(i);
        const Point& b = At(i + 1);
        auto width = [&](const Point& q) {
            // Age counts from the newest point, so that end keeps the full start width. With time
            // 1, a point 0.5 s older gets k = 0.5, halfway to endWidth.
            const float k = time > 0 ? static_cast<float>((newest - q.time) / time) : 0;
            return startWidth + (endWidth - startWidth) * k;
        };
        auto color = [&](const Point& q) {
            const float k = time > 0 ? static_cast<float>((newest - q.time) / time) : 0;
            const Color c = startColor + (endColor - startColor) * k;
            return Color{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * ctx.alpha};
        };
        const Vec2 sa = ctx.ToScreenPoint(a.position), sb = ctx.ToScreenPoint(b.position);
        Vec2 d = sb - sa;
        const float len = d.Length();
        // Two points on the same screen position have no direction, and dividing by len would
        // fail.
        if (len <= 0) continue;
        const Vec2 n{-d.y / len, d.x / len};
        const float wa = width(a) * ctx.pixelsPerWorld.x / 2, wb = width(b) * ctx.pixelsPerWorld.x / 2;
        const Vec2 corners[4] = {sa + n * wa, sb + n * wb, sa - n * wa, sb - n * wb};
        const Color ca = color(a), cb = color(b);
        const Color colors[4] = {ca, cb, ca, cb};
        ctx.surface->DrawQuad(nullptr, {0, 0, 1, 1}, corners, colors);
    }
}

}  // namespace Platform
