#pragma once
// Puts the node's trail on a chosen sorting layer and order, so it draws above or below the
// effects around it.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/TrailRenderer.h"

class TrailRenderLayer : public Platform::Component {
    GLIM_COMPONENT(TrailRenderLayer)

public:
    std::string SortingLayerName;
    int SortingOrder = 0;
    Platform::Ref<Platform::TrailRenderer> trail;

    void RemapRefs(const Platform::CloneMap& m) override { m.Remap(trail); }

protected:
    void OnFirstFrame() override;
};
