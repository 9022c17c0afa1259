#pragma once
// On an effect template loaded from a bundle: re-binds the materials of its renderers and images
// (the node and its active children) to the shaders of this build by name, keeping each material
// where it is.
#include "platform/engine/Component.h"

class FixShader : public Platform::Component {
    GLIM_COMPONENT(FixShader)

protected:
    void OnFirstFrame() override;
};
