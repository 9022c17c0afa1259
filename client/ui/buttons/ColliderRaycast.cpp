#include "client/ui/buttons/ColliderRaycast.h"

#include <cmath>

using namespace Platform;

void ColliderRaycast::OnCreate() {
    myCollider = GetNode().GetComponent<Collider2D>();
    rectTransform = RectTransform::Find(GetNode());
}

bool ColliderRaycast::IsRaycastLocationValid(Vec2 screenPos, const CameraView& eventCamera) {
    const Collider2D* collider = myCollider.Get();
    const RectTransform* rt = rectTransform.Get();
    if (!collider || !rt) return false;
    const Vec3 world = eventCamera.ScreenToWorld(screenPos);
    // A point that does not reach the rectangle's plane (a rectangle scaled to nothing) is refused.
    const Vec3 local = rt->GetNode().InverseTransformPoint(world);
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return false;
    return collider->OverlapPoint({world.x, world.y});
}
