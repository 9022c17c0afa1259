#pragma once
// The toolkit on an engine: fills the engine's input, layout and render hooks, and owns the
// display (a window, or an offscreen surface) and the renderer. Both ways draw the same pixels:
// everything is drawn into the offscreen surface, which a window then shows.
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/media/Surface.h"
#include "platform/ui/UiRenderer.h"

struct SDL_Window;
struct SDL_Surface;

namespace Platform {

struct UiOptions {
    int width = 640, height = 1136;
    bool window = false;
    // Draw in every frame's render step (a window); offscreen tests draw when they look.
    bool drawEveryFrame = false;
    std::string title = "Glimmark";
    // The window's size over the logical size; 0 fits the desktop's usable height. The window
    // can be resized: the picture keeps its aspect with bars at the sides.
    float scale = 1;
};

// Where the logical screen sits in a window of some size: scaled to fit, aspect kept, centred
// between bars. Pixels from the window's top-left.
struct WindowFit {
    int x = 0, y = 0, w = 0, h = 0;
    float scale = 1;

    static WindowFit Of(int logicalWidth, int logicalHeight, int windowWidth, int windowHeight);
    // The logical point (origin bottom-left, as the toolkit's pointer) of a window point; none
    // for a point in a bar.
    std::optional<Vec2> ToLogical(float windowX, float windowY, int logicalHeight) const;
    // The same, with a point in a bar moved to the picture's nearest edge.
    Vec2 ToLogicalClamped(float windowX, float windowY, int logicalHeight) const;
};

class UiSystem {
public:
    UiSystem(Engine& engine, UiOptions options = {});
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    static UiSystem* Current();

    Engine& GetEngine() const { return engine_; }
    Surface& Back() { return *back_; }
    UiRenderer& GetRenderer() { return renderer_; }
    bool HasWindow() const { return window_ != nullptr; }
    // The logical screen in the window as it is now (the identity without a window).
    WindowFit Fit() const;

    // Follows the screen size, draws the frame into the back surface and shows it in the window.
    void Render();
    // Draws the current frame and writes it as a PNG.
    bool Screenshot(const std::string& path);

private:
    void PumpWindowEvents();
    void ShowInWindow();

    Engine& engine_;
    UiOptions options_;
    std::unique_ptr<Surface> back_;
    UiRenderer renderer_;
    SDL_Window* window_ = nullptr;
    // The back surface in the window's pixel format, the source of the scaled copy.
    SDL_Surface* stage_ = nullptr;
    // A press that began on the picture, so its release is delivered wherever it lands.
    bool pressed_ = false;
};

}  // namespace Platform
