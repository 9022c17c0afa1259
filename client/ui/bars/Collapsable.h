#pragma once
// A panel that grows to ExpandedHeight and shrinks to CollapsedHeight, by its layout element's
// preferred height when it has one, showing HiddenPart only while expanded. It starts collapsed
// in its flag whatever its drawn size, so the first Expand always acts.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

class Collapsable : public Platform::Component {
    GLIM_COMPONENT(Collapsable)

public:
    Collapsable() = default;
    // Settings only: a copy starts collapsed, without a tween.
    Collapsable(const Collapsable& o)
        : Component(o), ExpandedHeight(o.ExpandedHeight), CollapsedHeight(o.CollapsedHeight), HiddenPart(o.HiddenPart) {}

    float ExpandedHeight = 0;
    float CollapsedHeight = 0;
    Platform::Ref<Platform::RectTransform> HiddenPart;

    void RemapRefs(const Platform::CloneMap& m) override { m.Remap(HiddenPart); }

    void Expand(bool animate);
    void Collapse(bool animate);
    bool IsExpanded() const { return isExpanded; }
    Platform::RectTransform& RectTransform() const { return Platform::RectTransform::Of(GetNode()); }

protected:
    void OnFirstFrame() override;

private:
    Platform::LayoutElement* Layout();
    // To `height` over 0.2 s when animated, else at once.
    void SizeTo(float height, bool animate);

    bool isExpanded = false;
    Platform::Ref<Platform::LayoutElement> layout;
    bool layoutLooked = false;
    Platform::Tween tween;
};
