#pragma once
// A button background that keeps its picture's proportions: scaled uniformly to the parent's
// height at the sprite's native height, spanning the parent's width. Refits whenever the parent's
// size changes and is positive.
#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"

class ButtonBackgroundScaler : public Platform::Component {
    GLIM_COMPONENT(ButtonBackgroundScaler)

public:
    Platform::Ref<Platform::Image> image;
    float originalParentWidth = 0;
    float originalParentHeight = 0;

    void RemapRefs(const Platform::CloneMap& m) override { m.Remap(image); }

protected:
    void OnFirstFrame() override { image = GetNode().GetComponent<Platform::Image>(); }
    void OnFrame() override;
};
