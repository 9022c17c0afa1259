/*
 * Works out a UI rectangle on demand from its anchors, size delta and pivot and the parent's
 * rectangle, so rect() climbs the ancestors until one has no RectTransform. Changes follow one
 * order: note the old rectangle, alter the fields, write the position back through the new
 * anchors, then call RectChanged if the rectangle differs. RectChanged carries the change down
 * through the children.
 */
#include "platform/ui/RectTransform.h"

#include "platform/ui/Camera.h"

namespace Platform {

RectTransform& RectTransform::Of(Node& node) {
    if (auto* rt = node.GetComponent<RectTransform>()) return *rt;
    RectTransform& rt = node.AddComponent<RectTransform>();
    // Children placed before had no rectangle to hold to (they took an empty one at the origin):
    // they move to their anchored places in the new one, as they would on a resize.
    if (node.ChildCount() > 0) rt.RectChanged(Rect{});
    return rt;
}

RectTransform* RectTransform::ParentRect() const {
    Node* p = GetNode().Parent();
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRectOrZero() const {
    RectTransform* p = ParentRect();
    return p ? p->rect() : Rect{};
}

// Takes the parent rectangle as an argument so that RectChanged can also ask for the size under an
// old one. In a 200 x 100 parent, anchors 0 to 1, size delta (-20, -10) and a central pivot give
// {-90, -45, 180, 90}.
Rect RectTransform::RectIn(const Rect& pr) const {
    const Vec2 s{pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                 pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Rect RectTransform::rect() const { return RectIn(ParentRectOrZero()); }

Vec2 RectTransform::Size() const {
    const Rect r = rect();
    return {r.width, r.height};
}

// The pivot picks a point between the two anchors, and one outside 0..1 extrapolates: anchors 0
// and 0.5 with pivot 2 give 1, the parent's far edge.
Vec2 RectTransform::AnchorReference(const Rect& pr) const {
    const float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    const float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    return {pr.x + ax * pr.width, pr.y + ay * pr.height};
}

Vec2 RectTransform::anchoredPosition() const {
    const Vec3 p = GetNode().LocalPosition();
    const Vec2 ref = AnchorReference(ParentRectOrZero());
    return {p.x - ref.x, p.y - ref.y};
}

void RectTransform::anchoredPosition(Vec2 v) {
    const Vec2 ref = AnchorReference(ParentRectOrZero());
    const Vec3 p = GetNode().LocalPosition();
    GetNode().SetLocalPosition({ref.x + v.x, ref.y + v.y, p.z});
}

template <class F>
void RectTransform::Change(F&& f) {
    // Must be read before f() runs, because the same local position reads as a different anchored
    // position once the anchors or pivot change.
    const Vec2 ap = anchoredPosition();
    const Rect before = rect();
    f();
    anchoredPosition(ap);
    // A pivot change alters the rectangle's origin even when its size stays, so the children are
    // shifted then too.
    if (!(rect() == before)) RectChanged(before);
}

// Shifts each child by the distance its anchor reference moved. When a 200 x 100 parent with a
// central pivot grows to 400 x 300, a top-left reference goes from (-100, 50) to (-200, 150), so a
// child at (-95, 45) lands on (-195, 145).
void RectTransform::RectChanged(const Rect& oldRect) {
    const Rect now = rect();
    Node& node = GetNode();
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        auto* c = child.GetComponent<RectTransform>();
        if (!c) continue;
        const Vec3 p = child.LocalPosition();
        const Vec2 oldRef = c->AnchorReference(oldRect), newRef = c->AnchorReference(now);
        // Worked out from the old parent rectangle, because the child's rect() already sees the
        // new one.
        const Rect childBefore = c->RectIn(oldRect);
        child.SetLocalPosition({p.x - oldRef.x + newRef.x, p.y - oldRef.y + newRef.y, p.z});
        // A child of fixed size ends the recursion here, as nothing beneath it has to move.
        if (!(c->rect() == childBefore)) c->RectChanged(childBefore);
    }
    // Comes after the loop, so resized descendants are notified before this node.
    if (!(now == oldRect)) node.NotifySizeChanged();
}

void RectTransform::anchorMin(Vec2 v) {
    Change([&] { anchorMin_ = v; });
}
void RectTransform::anchorMax(Vec2 v) {
    Change([&] { anchorMax_ = v; });
}
void RectTransform::pivot(Vec2 v) {
    Change([&] { pivot_ = v; });
}
void RectTransform::sizeDelta(Vec2 v) {
    Change([&] { sizeDelta_ = v; });
}

void RectTransform::Set(Vec2 aMin, Vec2 aMax, Vec2 pv, Vec2 size, Vec2 ap) {
    const Rect before = rect();
    anchorMin_ = aMin;
    anchorMax_ = aMax;
    pivot_ = pv;
    sizeDelta_ = size;
    // Has to follow the field writes, since the anchor reference depends on them. Setting the
    // fields directly also means the children are updated once, not once per field.
    anchoredPosition(ap);
    if (!(rect() == before)) RectChanged(before);
}

Vec2 RectTransform::offsetMin() const {
    const Vec2 ap = anchoredPosition();
    return {ap.x - sizeDelta_.x * pivot_.x, ap.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() const {
    const Vec2 ap = anchoredPosition();
    return {ap.x + sizeDelta_.x * (1 - pivot_.x), ap.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::offsetMin(Vec2 v) {
    const Vec2 d = v - offsetMin();
    const Vec2 ap = anchoredPosition();
    const Rect before = rect();
    // The upper corner stays put. With pivot 0.5, size 50 and position 10, raising the left offset
    // by 10 gives size 40 and position 15, and the right offset is 35 before and after.
    sizeDelta_ = sizeDelta_ - d;
    anchoredPosition({ap.x + d.x * (1 - pivot_.x), ap.y + d.y * (1 - pivot_.y)});
    if (!(rect() == before)) RectChanged(before);
}

void RectTransform::offsetMax(Vec2 v) {
    const Vec2 d = v - offsetMax();
    const Vec2 ap = anchoredPosition();
    const Rect before = rect();
    // The mirror case: the lower corner stays, so the size grows by d and the pivot moves by its
    // own share of d.
    sizeDelta_ = sizeDelta_ + d;
    anchoredPosition({ap.x + d.x * pivot_.x, ap.y + d.y * pivot_.y});
    if (!(rect() == before)) RectChanged(before);
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const Node& n = GetNode();
    return {n.TransformPoint({r.x, r.y, 0}), n.TransformPoint({r.x, r.yMax(), 0}),
            n.TransformPoint({r.xMax(), r.yMax(), 0}), n.TransformPoint({r.xMax(), r.y, 0})};
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const bool vertical = edge == Edge::Top || edge == Edge::Bottom;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const Rect before = rect();
    Vec2 ap = anchoredPosition();
    float& aMin = vertical ? anchorMin_.y : anchorMin_.x;
    float& aMax = vertical ? anchorMax_.y : anchorMax_.x;
    // Both anchors collapse onto the chosen edge, which makes the size delta on this axis the size
    // itself; the other axis keeps its values.
    aMin = aMax = end ? 1.0f : 0.0f;
    (vertical ? sizeDelta_.y : sizeDelta_.x) = size;
    const float pv = vertical ? pivot_.y : pivot_.x;
    (vertical ? ap.y : ap.x) = end ? -inset - size * (1 - pv) : inset + size * pv;
    anchoredPosition(ap);
    if (!(rect() == before)) RectChanged(before);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect pr = ParentRectOrZero();
    Vec2 sd = sizeDelta_;
    if (axis == Axis::Horizontal)
        sd.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
    else
        sd.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
    sizeDelta(sd);
}

void RectTransform::SetParent(Node* parent, bool worldPositionStays) {
    // Read while the old parent still supplies the anchor reference.
    const Vec2 ap = anchoredPosition();
    const Rect before = rect();
    GetNode().SetParent(parent, worldPositionStays);
    if (GetNode().Parent() != parent) return;  // refused
    // The local position was relative to the old parent's rectangle.
    if (!worldPositionStays) anchoredPosition(ap);
    // Stretched, it takes the new parent's size: its children keep their anchored places in it.
    if (!(rect() == before)) RectChanged(before);
}

bool RectTransform::ScreenPointToLocalPoint(Vec2 screen, const Camera* camera, Vec2& local) const {
    const Vec3 world = Camera::ScreenToWorld(camera, screen);
    const Vec3 p = GetNode().InverseTransformPoint(world);
    // On failure `local` is left unwritten, so callers must test the result before reading it.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    local = {p.x, p.y};
    return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen, const Camera* camera) const {
    Vec2 local;
    return ScreenPointToLocalPoint(screen, camera, local) && rect().Contains(local);
}

}  // namespace Platform
