/*
 * Connects the engine to a back surface, an optional SDL window and the input queue. The
 * constructor installs three engine hooks: one pumps window events and processes input, one runs
 * the layout pass, one renders. Drawing goes to the back surface at logical size and is then
 * scaled into the window with black bars; pointer positions take the reverse path through the same
 * fit. Without a window the rest still works, and a screenshot renders on demand.
 */
#include "platform/ui/UiSystem.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/media/PictureCodec.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"

namespace Platform {
namespace {
// The most recently constructed system; null before the first one and after the current one is
// destroyed.
UiSystem* gCurrent = nullptr;

// The scale at which the logical height fills the desktop's usable height (task bars and panels
// left out); 1 when the desktop does not say.
float DesktopFitScale(int logicalHeight) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return 1;
    // The window's size leaves out its title bar: keep room for a usual one.
    constexpr int TitleBar = 32;
    // With 1040 usable pixels and a logical height of 720, the room is 1008 and the scale 1.4. A
    // very small desktop gives up nothing for the title bar.
    const int room = usable.h > 2 * TitleBar ? usable.h - TitleBar : usable.h;
    return static_cast<float>(room) / static_cast<float>(logicalHeight);
}

int Scaled(int logical, float scale) { return std::max(1, static_cast<int>(std::lround(logical * scale))); }
}  // namespace

// Finds the largest centred rectangle with the logical aspect ratio. 1280x720 in a 1280x800 window
// has scale 1 and y = 40, leaving a 40-pixel bar above and below.
WindowFit WindowFit::Of(int logicalWidth, int logicalHeight, int windowWidth, int windowHeight) {
    WindowFit f;
    // A size of zero or less would break the division or the clamp bounds, so the default fit is
    // returned.
    if (logicalWidth <= 0 || logicalHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return f;
    f.scale = std::min(static_cast<float>(windowWidth) / static_cast<float>(logicalWidth),
                       static_cast<float>(windowHeight) / static_cast<float>(logicalHeight));
    // Rounding could push the size one past the window or down to 0; the clamp prevents both.
    f.w = std::clamp(static_cast<int>(std::lround(logicalWidth * f.scale)), 1, windowWidth);
    f.h = std::clamp(static_cast<int>(std::lround(logicalHeight * f.scale)), 1, windowHeight);
    f.x = (windowWidth - f.w) / 2;
    f.y = (windowHeight - f.h) / 2;
    return f;
}

// Window y runs down and logical y runs up, so the picture's top edge maps to logicalHeight. The
// right and bottom edges are exclusive, and points outside give no value.
std::optional<Vec2> WindowFit::ToLogical(float windowX, float windowY, int logicalHeight) const {
    const float px = windowX - static_cast<float>(x), py = windowY - static_cast<float>(y);
    if (px < 0 || py < 0 || px >= static_cast<float>(w) || py >= static_cast<float>(h) || scale <= 0)
        return std::nullopt;
    return Vec2{px / scale, static_cast<float>(logicalHeight) - py / scale};
}

// Stops at the last pixel inside, w - 1 and h - 1, to match the exclusive edges of ToLogical. An
// unset scale counts as 1 to avoid dividing by zero.
Vec2 WindowFit::ToLogicalClamped(float windowX, float windowY, int logicalHeight) const {
    const float px = std::clamp(windowX - static_cast<float>(x), 0.0f, static_cast<float>(std::max(w - 1, 0)));
    const float py = std::clamp(windowY - static_cast<float>(y), 0.0f, static_cast<float>(std::max(h - 1, 0)));
    const float s = scale > 0 ? scale : 1;
    return Vec2{px / s, static_cast<float>(logicalHeight) - py / s};
}

UiSystem* UiSystem::Current() { return gCurrent; }

UiSystem::UiSystem(Engine& engine, UiOptions options) : engine_(engine), options_(std::move(options)) {
    // Must come before the back surface is made, which takes its size from Screen.
    Screen::SetResolution(options_.width, options_.height);
    Input::Reset();
    back_ = std::make_unique<Surface>(Screen::width(), Screen::height());
    if (options_.window) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            // Failure here is not fatal: window_ stays null and the system runs without a window.
            EngineLog::Warning(std::string("Video does not start: ") + SDL_GetError());
        } else {
            const float scale = options_.scale > 0 ? options_.scale : DesktopFitScale(options_.height);
            window_ =
                SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                 Scaled(options_.width, scale), Scaled(options_.height, scale), SDL_WINDOW_RESIZABLE);
            if (!window_) EngineLog::Warning(std::string("Window does not open: ") + SDL_GetError());
        }
    }
    engine_.SetInputHook([this] {
        // Window events are queued before the frame's input is processed, so they need not wait a
        // frame.
        PumpWindowEvents();
        EventSystem::ProcessFrame(engine_);
    });
    engine_.SetLayoutHook([this] { LayoutRebuilder::RunFramePass(engine_); });
    engine_.SetRenderHook([this] {
        // With no window, frames are drawn only on request, which saves the work when nobody looks
        // at them.
        if (options_.drawEveryFrame || window_) Render();
    });
    gCurrent = this;
}

UiSystem::~UiSystem() {
    // The hooks capture `this`, so they have to go before the object does.
    engine_.SetInputHook(nullptr);
    engine_.SetLayoutHook(nullptr);
    engine_.SetRenderHook(nullptr);
    // A newer system may have taken the place already; it must stay current.
    if (gCurrent == this) gCurrent = nullptr;
    back_.reset();
    if (stage_) SDL_FreeSurface(stage_);
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void UiSystem::Render() {
    // The logical resolution can change between frames, and the back surface follows it here.
    if (back_->Width() != Screen::width() || back_->Height() != Screen::height())
        back_->Resize(Screen::width(), Screen::height());
    renderer_.Render(engine_, *back_);
    if (window_) ShowInWindow();
}

WindowFit UiSystem::Fit() const {
    // Without a window the logical size is fitted to itself, giving scale 1 and no bars.
    int ww = Screen::width(), wh = Screen::height();
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    return WindowFit::Of(Screen::width(), Screen::height(), ww, wh);
}

void UiSystem::ShowInWindow() {
    // Fetched anew each time, because SDL invalidates the window surface when the window is
    // resized.
    SDL_Surface* ws = SDL_GetWindowSurface(window_);
    if (!ws) return;
    SDL_Surface* src = back_->Target()->Surface();
    const WindowFit fit = WindowFit::Of(src->w, src->h, ws->w, ws->h);
    SDL_Rect dst{fit.x, fit.y, fit.w, fit.h};
    // Only a picture smaller than the window leaves bars, and they must be cleared or old pixels
    // would show there.
    if (fit.w != ws->w || fit.h != ws->h) SDL_FillRect(ws, nullptr, SDL_MapRGB(ws->format, 0, 0, 0));
    // The pixels are to be copied as they are; with blending on, translucent ones would mix with
    // what the window held. The blend mode is set back after the copy.
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
    if (fit.w == src->w && fit.h == src->h) {
        SDL_BlitSurface(src, nullptr, ws, &dst);
    } else {
        // The linear stretch needs one pixel format on both sides: copy into a stage of the
        // window's format first, kept between frames.
        if (!stage_ || stage_->w != src->w || stage_->h != src->h || stage_->format->format != ws->format->format) {
            if (stage_) SDL_FreeSurface(stage_);
            stage_ = SDL_CreateRGBSurfaceWithFormat(0, src->w, src->h, 32, ws->format->format);
        }
        const bool staged = stage_ && SDL_BlitSurface(src, nullptr, stage_, nullptr) == 0 &&
                            SDL_SoftStretchLinear(stage_, nullptr, ws, &dst) == 0;
        // Reached when the stage could not be made, filled or stretched; the plain scaled blit
        // still shows the frame.
        if (!staged) SDL_BlitScaled(src, nullptr, ws, &dst);
    }
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    SDL_UpdateWindowSurface(window_);
}

// Also updates the window if there is one, since it goes through Render. The result is that of
// saving the PNG.
bool UiSystem::Screenshot(const std::string& path) {
    // A screen built since the last frame has not had its layout pass yet: shoot what the next
    // frame shows, not the canvases as they were made.
    LayoutRebuilder::RunFramePass(engine_);
    Render();
    return PictureCodec::SavePng(*back_->Target(), path);
}

void UiSystem::PumpWindowEvents() {
    if (!window_) return;
    SDL_Event e;
    const int h = Screen::height();
    // Uses the window's size, the units SDL reports mouse positions in.
    const WindowFit fit = Fit();
    // Points in the bars reach nothing: they are dropped, not clamped to the edge. Only the
    // release of a press begun on the picture comes at the nearest edge, or the press would never end.
    auto pointer = [&](InputEvent::Kind kind, int x, int y) {
        const auto wx = static_cast<float>(x), wy = static_cast<float>(y);
        std::optional<Vec2> p = fit.ToLogical(wx, wy, h);
        // Reads pressed_ before the lines below change it; moved after them, a release in the bars
        // would be lost.
        if (kind == InputEvent::Kind::PointerUp && !p && pressed_) p = fit.ToLogicalClamped(wx, wy, h);
        // A press in the bars clears the flag, so its release out there is dropped too.
        if (kind == InputEvent::Kind::PointerDown) pressed_ = p.has_value();
        if (kind == InputEvent::Kind::PointerUp) pressed_ = false;
        if (p) Input::QueuePointer(kind, *p);
    };
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                engine_.RaiseQuit();
                engine_.RequestQuit();
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    pointer(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp,
                            e.button.x, e.button.y);
                break;
            case SDL_MOUSEMOTION: pointer(InputEvent::Kind::PointerMove, e.motion.x, e.motion.y); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // Android's back key acts as Escape.
                KeyCode k = e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK ? KeyCode::Escape
                            : e.key.keysym.sym == SDLK_RETURN                                   ? KeyCode::Return
                            : e.key.keysym.sym == SDLK_BACKSPACE                                ? KeyCode::Backspace
                                                                                                : KeyCode::None;
                // Other keys are dropped here; typed characters arrive separately as
                // SDL_TEXTINPUT.
                if (k != KeyCode::None) Input::QueueKey(k, e.type == SDL_KEYDOWN);
                break;
            }
            case SDL_TEXTINPUT: {
                InputEvent t;
                t.kind = InputEvent::Kind::Text;
                t.text = e.text.text;
                Input::Queue(std::move(t));
                break;
            }
            default: break;
        }
    }
}

}  // namespace Platform
