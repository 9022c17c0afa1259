#pragma once
// The rectangle of a UI node: anchors in the parent's rectangle, a pivot, a size delta and an
// anchored position (the pivot's offset from the anchor reference point). The node's local
// position stays the one truth for where the pivot is (tweens and the engine move it), and the
// anchored position is read from it; whenever a rectangle changes size, the children keep their
// anchored positions and their stretched sizes follow. Units are canvas units.
#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "platform/media/Sprite.h"

namespace Platform {

class Camera;

class RectTransform final : public Component {
    GLIM_COMPONENT(RectTransform)

public:
    enum class Edge { Left, Right, Top, Bottom };
    enum class Axis { Horizontal, Vertical };

    // The node's rect transform, added when it has none.
    static RectTransform& Of(Node& node);
    static RectTransform* Find(const Node& node) { return node.GetComponent<RectTransform>(); }

    Vec2 anchorMin() const { return anchorMin_; }
    void anchorMin(Vec2 v);
    Vec2 anchorMax() const { return anchorMax_; }
    void anchorMax(Vec2 v);
    Vec2 pivot() const { return pivot_; }
    void pivot(Vec2 v);
    Vec2 sizeDelta() const { return sizeDelta_; }
    void sizeDelta(Vec2 v);
    Vec2 anchoredPosition() const;
    void anchoredPosition(Vec2 v);
    Vec2 offsetMin() const;
    void offsetMin(Vec2 v);
    Vec2 offsetMax() const;
    void offsetMax(Vec2 v);
    // Anchors, size and position at once (scene set-up).
    void Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta, Vec2 anchoredPosition);
    // Stretched over the whole parent.
    void Stretch() { Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}); }

    // The rectangle in the node's own space, relative to the pivot.
    Rect rect() const;
    Vec2 Size() const;

    // Node transform, for convenience.
    Vec3 localPosition() const { return GetNode().LocalPosition(); }
    void localPosition(Vec3 p) { GetNode().SetLocalPosition(p); }
    Vec3 localScale() const { return GetNode().LocalScale(); }
    void localScale(Vec3 s) { GetNode().SetLocalScale(s); }
    Vec3 localEulerAngles() const { return GetNode().LocalEulerAngles(); }
    void localEulerAngles(Vec3 e) { GetNode().SetLocalEulerAngles(e); }
    Vec3 position() const { return GetNode().Position(); }
    void position(Vec3 p) { GetNode().SetPosition(p); }

    // World corners: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> GetWorldCorners() const;

    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Re-parents; with worldPositionStays the node keeps its world position, rotation and scale.
    void SetParent(Node* parent, bool worldPositionStays = true);

    // Screen point (pixels, origin bottom-left) to this rectangle's local space through the
    // camera; false when the point does not reach the rectangle's plane.
    bool ScreenPointToLocalPoint(Vec2 screen, const Camera* camera, Vec2& local) const;
    bool ContainsScreenPoint(Vec2 screen, const Camera* camera) const;

    // The children were moved or resized from outside (a parent change): their positions keep
    // their anchored positions within this rectangle as it was.
    void RectChanged(const Rect& oldRect);

private:
    RectTransform* ParentRect() const;
    Rect RectIn(const Rect& parentRect) const;
    Vec2 AnchorReference(const Rect& parentRect) const;
    Rect ParentRectOrZero() const;
    // Runs a change keeping the anchored position, then lets the children follow.
    template <class F>
    void Change(F&& f);

    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f}, sizeDelta_{100, 100};
};

}  // namespace Platform
