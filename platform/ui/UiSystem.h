#pragma once
// The toolkit on an engine: fills the engine's input, layout and render hooks, and owns the
// display (a window, or an offscreen surface) and the renderer. Both ways draw the same pixels:
// everything is drawn into the offscreen surface, which a window then shows.
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/media/Surface.h"
#include "platform/ui/UiRenderer.h"

struct SDL_Window;

namespace Platform {

struct UiOptions {
    int width = 640, height = 1136;
    bool window = false;
    // Draw in every frame's render step (a window); offscreen tests draw when they look.
    bool drawEveryFrame = false;
    std::string title = "Glimmark";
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

    // Follows the screen size, draws the frame into the back surface and shows it in the window.
    void Render();
    // Draws the current frame and writes it as a PNG.
    bool Screenshot(const std::string& path);

private:
    void PumpWindowEvents();

    Engine& engine_;
    UiOptions options_;
    std::unique_ptr<Surface> back_;
    UiRenderer renderer_;
    SDL_Window* window_ = nullptr;
};

}  // namespace Platform
