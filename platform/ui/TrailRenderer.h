#pragma once
// A trail behind a moving node: points older than `time` seconds fade out; with autodestruct the
// node is destroyed once its trail has gone and it stayed still for `time`.
#include <array>

#include "platform/ui/Renderer.h"

namespace Platform {

class TrailRenderer : public Renderer {
    GLIM_COMPONENT(TrailRenderer)

public:
    float time = 1;
    float startWidth = 0.1f, endWidth = 0;  // world units
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 0};
    bool autodestruct = false;
    bool emitting = true;
    float minVertexDistance = 0.01f;

    int positionCount() const { return count_; }
    void Clear() { count_ = 0; }
    void Render(DrawContext& ctx) override;

protected:
    void OnAfterFrame() override;

private:
    static constexpr int Capacity = 256;
    struct Point {
        Vec3 position;
        double time;
    };
    Point& At(int i) { return points_[static_cast<size_t>((head_ + i) % Capacity)]; }
    std::array<Point, Capacity> points_{};
    int head_ = 0, count_ = 0;
    double stillSince_ = 0;
    Vec3 last_{};
    bool hasLast_ = false;
};

}  // namespace Platform
