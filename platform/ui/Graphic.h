#pragma once
// Base of what a canvas draws (images, texts): a colour, a material, whether it takes pointer
// hits, and its preferred size for the layout.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/media/Material.h"
#include "platform/media/Surface.h"
#include "platform/ui/Camera.h"

namespace Platform {

class RectTransform;

// What a graphic needs to draw itself: the target, the canvas's view and the alpha of the
// enclosing groups.
struct DrawContext {
    Surface* surface = nullptr;
    CameraView view;
    float alpha = 1;
    Vec2 pixelsPerWorld{100, 100};  // screen pixels per world unit on each axis

    // Fills pixelsPerWorld from the view.
    void Prepare();

    // A local rectangle of a node to a screen rectangle (y from the top) and a clockwise angle.
    void ToScreen(const Node& node, const Rect& local, Rect& dst, float& angle) const;
    Vec2 ToScreenPoint(Vec3 world) const;
};

class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    // The material in use; the shared default when none was set.
    const MaterialPtr& material() const { return material_ ? material_ : Material::Default(); }
    void material(MaterialPtr m) { material_ = std::move(m); }
    bool HasOwnMaterial() const { return material_ != nullptr; }

    RectTransform& rectTransform() const;
    virtual void Draw(DrawContext& ctx) = 0;

    virtual float PreferredWidth() { return 0; }
    virtual float PreferredHeight() { return 0; }

protected:
    Color DrawColor(const DrawContext& ctx) const;

private:
    MaterialPtr material_;
};

}  // namespace Platform
