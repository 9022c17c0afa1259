#pragma once
// A touch filter in the shape of the node's 2D collider: a touch counts only where the collider
// contains the point; elsewhere it passes through to what lies below.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Collider2D.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"

class ColliderRaycast : public Platform::Component, public Platform::IRaycastFilter {
    GLIM_COMPONENT(ColliderRaycast)

public:
    Platform::Ref<Platform::Collider2D> myCollider;
    Platform::Ref<Platform::RectTransform> rectTransform;

    void RemapRefs(const Platform::CloneMap& m) override {
        m.Remap(myCollider);
        m.Remap(rectTransform);
    }

    bool IsRaycastLocationValid(Platform::Vec2 screenPos, const Platform::CameraView& eventCamera) override;

protected:
    void OnCreate() override;
};
