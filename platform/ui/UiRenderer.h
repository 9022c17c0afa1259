#pragma once
// Draws the canvases (in drawing order, each tree depth first, masks clipping their subtrees,
// canvas groups multiplying their alpha down) and the world renderers in them, then the
// immediate-mode overlays. Canvases whose camera has a target texture draw into it instead.
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/media/Surface.h"
#include "platform/ui/Graphic.h"

namespace Platform {

class Canvas;
class Camera;
class DebugOverlay;

// Drawn once per frame after everything else, in screen pixels (origin top-left).
class IOverlayDrawer {
public:
    virtual ~IOverlayDrawer() = default;
    virtual void OnOverlay(DebugOverlay& overlay) = 0;
};

class UiRenderer {
public:
    Color clearColor{0, 0, 0, 1};

    // The screen: every canvas without a target texture, then the overlays.
    void Render(Engine& engine, Surface& screen);
    // The canvases seen by one camera, into its target texture (or the given surface).
    void RenderCamera(Engine& engine, Camera& camera, Surface& target);

private:
    void DrawCanvas(Canvas& canvas, Surface& target);
    void DrawNode(Node& node, DrawContext& ctx, const PixelRect* clip);

    std::vector<Canvas*> canvases_;
};

}  // namespace Platform
