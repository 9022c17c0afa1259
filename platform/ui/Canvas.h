#pragma once
// The root of a drawn UI tree (each scene has its own). Its scaler fits the reference resolution
// to the screen (a 640-wide portrait screen by default, matched on width); the canvas then spans
// the screen in canvas units, and its node is scaled so that 100 canvas units are one world
// unit. With a camera the canvas sits in front of it and sets its size; without one it uses a
// view of its own centred on the world origin.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Camera.h"

namespace Platform {

class Canvas final : public Component {
    GLIM_COMPONENT(Canvas)

public:
    static constexpr float UnitsPerWorldUnit = 100;

    Vec2 referenceResolution{640, 1136};
    // 0 fits the width, 1 the height, in between a blend (on a log scale).
    float matchWidthOrHeight = 0;
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    Ref<Camera> worldCamera;

    float scaleFactor() const { return scaleFactor_; }
    Vec2 CanvasSize() const;
    // Brings the node's rectangle, scale and position (and the camera's size) up to the screen.
    void UpdateCanvas();
    CameraView View() const;

    // The canvas a node is drawn in (its nearest ancestor canvas).
    static Canvas* Of(const Node& node);
    // The view of a canvas without a camera at the default reference resolution.
    static CameraView DefaultView();

    // A copied canvas draws through the copy of its camera when the camera was copied with it.
    void RemapRefs(const CloneMap& m) override { m.Remap(worldCamera); }

protected:
    void OnCreate() override;

private:
    float scaleFactor_ = 1;
};

}  // namespace Platform
