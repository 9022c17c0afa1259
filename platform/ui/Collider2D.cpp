/*
 * Answers point and segment queries against one shape. World points are first taken into the
 * node's local space, so the shape's own numbers never need scaling. Point tests use the exact
 * shape, while segment tests cross the edges of an outline built for the call.
 */
#include "platform/ui/Collider2D.h"

#include <cmath>
#include <numbers>

#include "platform/engine/Node.h"

namespace Platform {

bool Collider2D::LocalContains(Vec2 p) const {
    p = p - offset;
    switch (shape) {
        case Shape::Box: return std::fabs(p.x) <= size.x / 2 && std::fabs(p.y) <= size.y / 2;
        case Shape::Circle: return p.x * p.x + p.y * p.y <= radius * radius;
        case Shape::Polygon: {
            bool in = false;
            // Even-odd rule: each edge crossed to the right of the point flips the answer. For a
            // square from 0 to 2 and the point (1, 1), only the edge at x = 2 counts, so it is
            // inside. Without points the loop never runs and the answer is false.
            for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const Vec2 a = points[i], b = points[j];
                if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
            }
            return in;
        }
    }
    return false;
}

bool Collider2D::OverlapPoint(Vec2 world) const {
    const Vec3 local = GetNode().InverseTransformPoint({world.x, world.y, 0});
    return LocalContains({local.x, local.y});
}

void Collider2D::Outline(std::vector<Vec2>& out) const {
    out.clear();
    switch (shape) {
        case Shape::Box:
            out = {{-size.x / 2, -size.y / 2},
                   {size.x / 2, -size.y / 2},
                   {size.x / 2, size.y / 2},
                   {-size.x / 2, size.y / 2}};
            break;
        case Shape::Circle:
            // For segments a circle is a polygon of 32 corners, lying slightly inside the true
            // circle between them.
            for (int i = 0; i < 32; ++i) {
                const float t = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / 32;
                out.push_back({std::cos(t) * radius, std::sin(t) * radius});
            }
            break;
        case Shape::Polygon: out = points; break;
    }
    for (Vec2& p : out) p = p + offset;
}

bool Collider2D::IntersectSegment(Vec2 a, Vec2 b, Vec2& hit) const {
    const Vec3 la3 = GetNode().InverseTransformPoint({a.x, a.y, 0}),
               lb3 = GetNode().InverseTransformPoint({b.x, b.y, 0});
    const Vec2 la{la3.x, la3.y}, lb{lb3.x, lb3.y};
    // A segment that starts inside hits at its own start, without looking at the edges.
    if (LocalContains(la)) {
        hit = a;
        return true;
    }
    static std::vector<Vec2> outline;
    Outline(outline);
    // Valid positions along the segment run from 0 to 1, so 2 means no hit yet.
    float best = 2;
    const Vec2 d = lb - la;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 p = outline[i], q = outline[(i + 1) % outline.size()];
        const Vec2 e = q - p;
        const float den = d.x * e.y - d.y * e.x;
        // Parallel edges and a segment of no length would divide by about zero.
        if (std::fabs(den) < 1e-9f) continue;
        const Vec2 w = p - la;
        const float t = (w.x * e.y - w.y * e.x) / den, u = (w.x * d.y - w.y * d.x) / den;
        if (t >= 0 && t <= 1 && u >= 0 && u <= 1 && t < best) best = t;
    }
    if (best > 1) return false;
    const Vec3 w = GetNode().TransformPoint({la.x + d.x * best, la.y + d.y * best, 0});
    hit = {w.x, w.y};
    return true;
}

}  // namespace Platform
