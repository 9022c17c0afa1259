#pragma once
// A 2D collider in world space (box, circle or polygon around the node, scaled with it): point
// tests for touch filters and segment tests for particle collisions.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace Platform {

class Collider2D : public Component {
    GLIM_COMPONENT(Collider2D)

public:
    enum class Shape { Box, Circle, Polygon };
    Shape shape = Shape::Box;
    Vec2 offset{};
    Vec2 size{1, 1};           // box, local units
    float radius = 0.5f;       // circle, local units
    std::vector<Vec2> points;  // polygon, local units

    bool OverlapPoint(Vec2 world) const;
    // The first point where the segment a -> b enters the collider; false when it does not.
    bool IntersectSegment(Vec2 a, Vec2 b, Vec2& hit) const;

    // Running colliders, in the order they started.
    static const std::vector<Collider2D*>& All() { return all_; }

protected:
    void OnEnabled() override { all_.push_back(this); }
    void OnDisabled() override { std::erase(all_, this); }

private:
    bool LocalContains(Vec2 p) const;
    void Outline(std::vector<Vec2>& out) const;
    static inline std::vector<Collider2D*> all_;
};

}  // namespace Platform
