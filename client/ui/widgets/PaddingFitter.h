#pragma once
// Sizes its rectangle (and its layout element's preferred size) to Content's plus the padding,
// at start and whenever Content's size changes.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

class PaddingFitter : public Platform::Component {
    GLIM_COMPONENT(PaddingFitter)

public:
    Platform::RectOffset Padding;
    Platform::Ref<Platform::RectTransform> Content;
    Platform::Vec2 lastSize{};

    void RemapRefs(const Platform::CloneMap& m) override { m.Remap(Content); }

    void Resize();

protected:
    void OnFirstFrame() override { Resize(); }
    void OnFrame() override;
};
