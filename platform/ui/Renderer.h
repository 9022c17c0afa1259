#pragma once
// Base of the world-space renderers (particles, trails): a material property bag, shared until
// `material()` makes the renderer's own copy, and a sorting layer and order.
#include <string>

#include "platform/engine/Component.h"
#include "platform/media/Material.h"
#include "platform/ui/Graphic.h"

namespace Platform {

class Renderer : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    const MaterialPtr& sharedMaterial() const { return shared_ ? shared_ : Material::Default(); }
    void sharedMaterial(MaterialPtr m) {
        shared_ = std::move(m);
        own_.reset();
    }
    // The renderer's own copy, made from the shared one on first use.
    const MaterialPtr& material();
    // Back to the shared default material.
    void ResetMaterial() {
        shared_.reset();
        own_.reset();
    }
    const MaterialPtr& CurrentMaterial() const { return own_ ? own_ : sharedMaterial(); }

    virtual void Render(DrawContext& ctx) = 0;

private:
    MaterialPtr shared_, own_;
};

}  // namespace Platform
