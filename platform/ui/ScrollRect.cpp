/*
 * Turns drags, inertia and springing into one anchored position for the content. The drag handlers
 * place the content directly from the cursor, while the per-frame step moves it when no drag is on
 * and, during one, measures the speed that inertia goes on with after release. Both rely on the
 * same measurement of the content against the viewport, and both write through one setter, which
 * holds disabled axes still and raises the change event.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"

namespace Platform {
namespace {

// Critically damped spring step, stable for large dt because e approximates exp(-x). From 0
// towards 10 with smoothTime 0.1, dt 0.02 and no velocity: omega is 20, x 0.4, e about 0.67, so it
// returns about 0.62 and leaves a velocity of about 54.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // The step went past the target or landed on it: it stops there, and as out now equals target
    // the velocity becomes 0.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = (out - target) / dt;
    }
    return out;
}

}  // namespace

RectTransform& ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return *v;
    return RectTransform::Of(GetNode());
}

// Both rectangles come out in the viewport's local space. Without content the two are equal, so
// offsets and the normalised position come out as 0.
void ScrollRect::Bounds(Rect& view, Rect& cb) const {
    view = View().rect();
    RectTransform* c = content.Get();
    if (!c) {
        cb = view;
        return;
    }
    // The content in the viewport's space (the content is the viewport's child, unrotated).
    const Vec3 lp = c->GetNode().LocalPosition();
    const Vec3 ls = c->GetNode().LocalScale();
    const Rect r = c->rect();
    cb = {lp.x + r.x * ls.x, lp.y + r.y * ls.y, r.width * ls.x, r.height * ls.y};
    // Content smaller than the view counts as the view's size, around its pivot.
    const Vec2 pv = c->pivot();
    // With a view 100 wide, content 60 wide and pivot 0.5, d is 40: the left edge moves out by 20
    // and the width becomes 100. Content is thus never narrower than the view, so the edge tests
    // cannot find a gap on both sides at once.
    if (cb.width < view.width) {
        const float d = view.width - cb.width;
        cb.x -= d * pv.x;
        cb.width = view.width;
    }
    if (cb.height < view.height) {
        const float d = view.height - cb.height;
        cb.y -= d * pv.y;
        cb.height = view.height;
    }
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset{};
    if (movementType == MovementType::Unrestricted) return offset;
    Rect view, cb;
    Bounds(view, cb);
    // The result is the move that closes the gap, not its size: view 0..100 with content at
    // 10..300 gives -10.
    auto axis = [](float minC, float maxC, float minV, float maxV) {
        if (minC > minV) return minV - minC;
        if (maxC < maxV) return maxV - maxC;
        return 0.0f;
    };
    if (horizontal) offset.x = axis(cb.x + delta.x, cb.xMax() + delta.x, view.x, view.xMax());
    if (vertical) offset.y = axis(cb.y + delta.y, cb.yMax() + delta.y, view.y, view.yMax());
    return offset;
}

// Damps an overshoot so that it nears viewSize but never reaches it, keeping the sign. An
// overshoot of 100 in a view of 200 gives about 43.
float ScrollRect::RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

void ScrollRect::SetContentPosition(Vec2 p) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vec2 cur = c->anchoredPosition();
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    // An unchanged position raises no event, so content at rest stays silent from frame to frame.
    if (p == cur) return;
    c->anchoredPosition(p);
    onValueChanged.Invoke(normalizedPosition());
}

bool ScrollRect::LocalCursor(const PointerEventData& e, Vec2& out) const {
    const Canvas* canvas = Canvas::Of(GetNode());
    const CameraView view = canvas ? canvas->View() : Canvas::DefaultView();
    const Vec3 local = View().GetNode().InverseTransformPoint(view.ScreenToWorld(e.position));
    // A cursor that maps to no finite point leaves out untouched, and the drag handlers then skip
    // the event.
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return false;
    out = {local.x, local.y};
    return true;
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!content.Get()) return;
    // Stops the content even if the cursor test below fails and no drag starts.
    velocity_ = {};
    if (!LocalCursor(e, pointerStart_)) return;
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !content.Get()) return;
    Vec2 cursor;
    if (!LocalCursor(e, cursor)) return;
    // Measured from the start of the drag rather than from the last event, so the damping below is
    // not applied on top of itself.
    Vec2 position = contentStart_ + (cursor - pointerStart_);
    const Vec2 offset = CalculateOffset(position - content->anchoredPosition());
    // This puts the content exactly on the edge; elastic movement then gives back a damped part of
    // the overshoot. Dragged 100 past the left edge of a 200 wide view, offset.x is -100 and the
    // content ends about 43 past it.
    position = position + offset;
    if (movementType == MovementType::Elastic) {
        Rect view, cb;
        Bounds(view, cb);
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnAfterFrame() {
    RectTransform* c = content.Get();
    if (!c) return;
    // Unscaled time, so scrolling does not follow the game's time scale. A zero step must leave
    // early because the speed below is divided by dt.
    const float dt = GetEngine().Time().UnscaledDeltaTime();
    if (dt <= 0) return;
    const Vec2 offset = CalculateOffset({});
    if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
        Vec2 position = c->anchoredPosition();
        float* pos[2] = {&position.x, &position.y};
        float* vel[2] = {&velocity_.x, &velocity_.y};
        const float off[2] = {offset.x, offset.y};
        // Each axis moves on its own: one can spring back while the other still coasts. The decay
        // is a power of dt, so it does not depend on the frame rate: at a rate of 0.135, a speed
        // of 1000 is 135 after one second.
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && off[a] != 0) {
                *pos[a] = SmoothDamp(*pos[a], *pos[a] + off[a], *vel[a], elasticity, dt);
                if (std::fabs(*vel[a]) < 1) *vel[a] = 0;
            } else if (inertia) {
                *vel[a] *= std::pow(decelerationRate, dt);
                if (std::fabs(*vel[a]) < 1) *vel[a] = 0;
                *pos[a] += *vel[a] * dt;
            } else {
                *vel[a] = 0;
            }
        }
        // The content has not moved yet, so the offset is asked for the planned move, and the
        // correction lands in the same step.
        if (movementType == MovementType::Clamped)
            position = position + CalculateOffset(position - c->anchoredPosition());
        SetContentPosition(position);
    }
    // Eases the speed towards that of the last frame, so one jerky frame does not decide the
    // throw: at dt 0.02, k is 0.2. From dt 0.1 upwards the new speed is taken whole.
    if (dragging_ && inertia && hasPrev_) {
        const Vec2 now = c->anchoredPosition();
        const Vec2 v = (now - prevPosition_) * (1 / dt);
        const float k = std::min(1.0f, dt * 10);
        velocity_ = velocity_ + (v - velocity_) * k;
    }
    prevPosition_ = c->anchoredPosition();
    hasPrev_ = true;
}

Vec2 ScrollRect::normalizedPosition() const {
    Rect view, cb;
    Bounds(view, cb);
    auto axis = [](float minC, float sizeC, float minV, float sizeV) {
        // Content that fits has no range to divide by, so the answer is just 0 or 1.
        if (sizeC <= sizeV + 0.001f) return minV > minC + 0.001f ? 1.0f : 0.0f;
        return (minV - minC) / (sizeC - sizeV);
    };
    return {axis(cb.x, cb.width, view.x, view.width), axis(cb.y, cb.height, view.y, view.height)};
}

void ScrollRect::normalizedPosition(Vec2 v) {
    RectTransform* c = content.Get();
    if (!c) return;
    Rect view, cb;
    Bounds(view, cb);
    Vec2 p = c->anchoredPosition();
    // Content 300 wide in a view of 100 starting at 0, with v.x 0.25, needs its left edge at -50;
    // the shift from the present edge is added to the anchored position. An axis that fits is left
    // alone.
    if (cb.width > view.width) p.x += (view.x - v.x * (cb.width - view.width)) - cb.x;
    if (cb.height > view.height) p.y += (view.y - v.y * (cb.height - view.height)) - cb.y;
    velocity_ = {};
    SetContentPosition(p);
}

}  // namespace Platform
