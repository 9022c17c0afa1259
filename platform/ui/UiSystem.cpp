#include "platform/ui/UiSystem.h"

#include <SDL2/SDL.h>

#include "platform/media/PictureCodec.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"

namespace Platform {
namespace {
UiSystem* gCurrent = nullptr;
}

UiSystem* UiSystem::Current() { return gCurrent; }

UiSystem::UiSystem(Engine& engine, UiOptions options) : engine_(engine), options_(std::move(options)) {
    Screen::SetResolution(options_.width, options_.height);
    Input::Reset();
    back_ = std::make_unique<Surface>(Screen::width(), Screen::height());
    if (options_.window) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            EngineLog::Warning(std::string("Video does not start: ") + SDL_GetError());
        } else {
            window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                       options_.width, options_.height, 0);
            if (!window_) EngineLog::Warning(std::string("Window does not open: ") + SDL_GetError());
        }
    }
    engine_.SetInputHook([this] {
        PumpWindowEvents();
        EventSystem::ProcessFrame(engine_);
    });
    engine_.SetLayoutHook([this] { LayoutRebuilder::RunFramePass(engine_); });
    engine_.SetRenderHook([this] {
        if (options_.drawEveryFrame || window_) Render();
    });
    gCurrent = this;
}

UiSystem::~UiSystem() {
    engine_.SetInputHook(nullptr);
    engine_.SetLayoutHook(nullptr);
    engine_.SetRenderHook(nullptr);
    if (gCurrent == this) gCurrent = nullptr;
    back_.reset();
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void UiSystem::Render() {
    if (back_->Width() != Screen::width() || back_->Height() != Screen::height())
        back_->Resize(Screen::width(), Screen::height());
    renderer_.Render(engine_, *back_);
    if (window_) {
        if (SDL_Surface* ws = SDL_GetWindowSurface(window_)) {
            SDL_Surface* src = back_->Target()->Surface();
            SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(src, nullptr, ws, nullptr);
            SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
            SDL_UpdateWindowSurface(window_);
        }
    }
}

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
    const float h = static_cast<float>(Screen::height());
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                engine_.RaiseQuit();
                engine_.RequestQuit();
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    Input::QueuePointer(
                        e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp,
                        {static_cast<float>(e.button.x), h - static_cast<float>(e.button.y)});
                break;
            case SDL_MOUSEMOTION:
                Input::QueuePointer(InputEvent::Kind::PointerMove,
                                    {static_cast<float>(e.motion.x), h - static_cast<float>(e.motion.y)});
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                KeyCode k = e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK ? KeyCode::Escape
                            : e.key.keysym.sym == SDLK_RETURN                                   ? KeyCode::Return
                            : e.key.keysym.sym == SDLK_BACKSPACE                                ? KeyCode::Backspace
                                                                                                : KeyCode::None;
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
