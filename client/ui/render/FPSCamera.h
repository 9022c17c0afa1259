#pragma once
// A debug overlay of the smoothed frame time with its rate, and the screen size, in the top-left
// corner; and the camera scissor aid.
#include <string>

#include "platform/engine/Component.h"
#include "platform/media/Sprite.h"
#include "platform/ui/Camera.h"
#include "platform/ui/UiRenderer.h"

class FPSCamera : public Platform::Component, public Platform::IOverlayDrawer {
    GLIM_COMPONENT(FPSCamera)

public:
    bool ShowFPS = true;
    Platform::Color FrameColor{0, 0, 0.5f, 1};
    // Seconds; each frame moves it a tenth of the way to the frame's real time.
    float deltaTime = 0;

    // "25.0 ms (40 fps)"; "0 fps" before any frame time is known.
    std::string FrameText() const;
    void OnOverlay(Platform::DebugOverlay& overlay) override;

    // Shows, inside the normalised rectangle r (clipped to the screen), the part of the full-screen
    // picture under it. A rectangle clipped to nothing leaves the camera as it was.
    static void SetScissorRect(Platform::Camera& cam, Platform::Rect r);

protected:
    void OnFrame() override;
};
