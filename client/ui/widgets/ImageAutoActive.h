#pragma once
// Keeps the image on its node enabled exactly while it has a sprite, so an empty slot draws
// nothing instead of a white box.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"

class ImageAutoActive : public Platform::Component {
    GLIM_COMPONENT(ImageAutoActive)

public:
    Platform::Ref<Platform::Image> image;

    void RemapRefs(const Platform::CloneMap& m) override { m.Remap(image); }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};
