/*
 * Smooths the real frame time in OnFrame; OnOverlay prints it through FrameText. Both stop while
 * ShowFPS is false, so the value freezes. SetScissorRect is independent of them: it clips a
 * rectangle, then changes a camera's viewport and projection together, so the picture is cut and
 * not squeezed.
 */
#include "client/ui/render/FPSCamera.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/engine/Engine.h"
#include "platform/ui/DebugOverlay.h"

using namespace Platform;

void FPSCamera::OnFrame() {
    if (!ShowFPS) return;
    deltaTime += (GetEngine().Time().UnscaledDeltaTime() - deltaTime) * 0.1f;
}

std::string FPSCamera::FrameText() const {
    const double ms = static_cast<double>(deltaTime) * 1000;
    // 1 / 0 would read "inf fps".
    const double fps = deltaTime > 0 ? std::round(1.0 / deltaTime) : 0;
    char text[64];
    std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", ms, fps);
    return text;
}

void FPSCamera::OnOverlay(DebugOverlay& overlay) {
    if (!ShowFPS) return;
    const int w = overlay.ScreenWidth(), h = overlay.ScreenHeight() / 50;
    const float line = static_cast<float>(h);
    overlay.Label({0, 0, static_cast<float>(w), line}, FrameText(), h, FrameColor, TextAnchor::UpperLeft);
    const std::string size = std::to_string(w) + " x " + std::to_string(overlay.ScreenHeight());
    overlay.Label({0, line, static_cast<float>(w), line}, size, h, FrameColor, TextAnchor::UpperLeft);
}

void FPSCamera::SetScissorRect(Camera& cam, Rect r) {
    // The part cut off also leaves the width: x -0.2 with width 0.5 becomes x 0 with width 0.3.
    if (r.x < 0) {
        r.width += r.x;
        r.x = 0;
    }
    if (r.y < 0) {
        r.height += r.y;
        r.y = 0;
    }
    r.width = std::min(1 - r.x, r.width);
    r.height = std::min(1 - r.y, r.height);
    // Nothing left to show: dividing by the size would give an infinite projection.
    if (!(r.width > 0) || !(r.height > 0)) return;

    cam.rect({0, 0, 1, 1});
    // Starting from the full-screen projection keeps repeated calls from stacking their scaling.
    cam.ResetProjectionMatrix();
    const Matrix4 p = cam.projectionMatrix();
    cam.rect(r);
    // m1 enlarges with the low corner fixed, m2 then shifts r into view: x 0.5 and width 0.5 map
    // 0..1 to -1..1.
    const Matrix4 m1 = Matrix4::TS({1 / r.width - 1, 1 / r.height - 1, 0}, {1 / r.width, 1 / r.height, 1});
    const Matrix4 m2 = Matrix4::Translate({-r.x * 2 / r.width, -r.y * 2 / r.height, 0});
    cam.projectionMatrix(m2 * m1 * p);
}
