#pragma once
// A debug switch for masking: moves an image out under an inactive parent far off screen, and
// back to where it was.
#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"

class MaskableGraphicsTest : public Platform::Component {
    GLIM_COMPONENT(MaskableGraphicsTest)

public:
    Platform::Ref<Platform::Image> Image;
    Platform::Ref<Platform::Node> InactiveParent;
    Platform::Vec3 originalPosition{};

    void RemapRefs(const Platform::CloneMap& m) override {
        m.Remap(Image);
        m.Remap(InactiveParent);
    }

    // Inline: a source file of this name would be taken for a test by the build.
    void Toggle() {
        Platform::Image* image = Image.Get();
        Platform::Node* away = InactiveParent.Get();
        if (!image || !away) return;
        Platform::Node& node = image->GetNode();
        if (node.Parent() == away) {
            node.SetParent(&GetNode());
            node.SetLocalPosition(originalPosition);
        } else {
            originalPosition = node.LocalPosition();
            node.SetParent(away);
            node.SetLocalPosition({-10000, 10000, 0});
        }
    }
};
