#pragma once
// A scroll view: its content moves inside the viewport on drags, clamped to the viewport's edges
// or elastic past them (springing back when released), with inertia; the normalised position is
// 0..1 on each axis (0 left and bottom). Give the viewport a Mask to clip it.
#include "platform/engine/ComponentEvent.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    GLIM_COMPONENT(ScrollRect)

public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // its own rectangle when unset
    bool horizontal = true, vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    ComponentEvent<Vec2> onValueChanged;

    Vec2 velocity() const { return velocity_; }
    void velocity(Vec2 v) { velocity_ = v; }
    Vec2 normalizedPosition() const;
    void normalizedPosition(Vec2 v);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void verticalNormalizedPosition(float v) { normalizedPosition({normalizedPosition().x, v}); }
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void horizontalNormalizedPosition(float v) { normalizedPosition({v, normalizedPosition().y}); }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void RemapRefs(const CloneMap& m) override {
        m.Remap(content);
        m.Remap(viewport);
        onValueChanged.Remap(m);
    }

    // How far the content sticks out past the viewport edges if moved by delta (0 when inside).
    Vec2 CalculateOffset(Vec2 delta) const;
    static float RubberDelta(float overStretching, float viewSize);

protected:
    void OnAfterFrame() override;
    // Hidden mid-drag it gets no end of the drag: it is let go, and springs back when shown again.
    void OnDisabled() override { dragging_ = false; }

private:
    RectTransform& View() const;
    void Bounds(Rect& view, Rect& contentBounds) const;
    void SetContentPosition(Vec2 p);
    bool LocalCursor(const PointerEventData& e, Vec2& out) const;

    Vec2 velocity_{};
    Vec2 pointerStart_{}, contentStart_{}, prevPosition_{};
    bool dragging_ = false;
    bool hasPrev_ = false;
};

}  // namespace Platform
