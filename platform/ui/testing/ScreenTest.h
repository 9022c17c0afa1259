#pragma once
// Drives screens headless on the stepper: find nodes and texts, tap, hold and drag through the
// real raycast, press Escape, fill inputs and toggles, read texts and visibility, take PNG
// screenshots, and read the logs of sounds, opened addresses and service calls.
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/HeadlessStepper.h"
#include "platform/media/AudioBackend.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace Platform {

class ScreenTest {
public:
    explicit ScreenTest(int width = 640, int height = 1136, uint32_t seed = 1);
    ~ScreenTest();

    HeadlessStepper& Stepper() { return stepper_; }
    Engine& GetEngine() { return stepper_.GetEngine(); }
    UiSystem& Ui() { return *ui_; }
    void Step(int frames = 1) { stepper_.Step(frames); }

    // --- finding
    Node* Find(const std::string& path) const;
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> out;
        ForEachRoot([&](Node& root) {
            for (T* t : root.GetComponentsInChildren<T>(true)) out.push_back(t);
        });
        return out;
    }
    // The first text component whose text contains `part`.
    Text* FindText(const std::string& part) const;

    // --- input, through the real raycast; false when the point does not hit the node (covered,
    // hidden, outside a mask) or the node is missing
    bool Tap(const std::string& path);
    bool Hold(const std::string& path, double seconds);
    bool Drag(const std::string& path, Vec2 deltaPixels, int frames = 10);
    void PressEscape();
    bool SetInput(const std::string& path, const std::string& text);
    bool SetToggle(const std::string& path, bool on);

    // --- reading
    std::string ReadText(const std::string& path) const;
    // Active, effective alpha above 0 and no zero scale on the way up.
    bool IsVisible(const std::string& path) const;
    // The screen centre of a node's rectangle (pixels, origin bottom-left).
    static Vec2 ScreenCenter(const Node& node);
    // Whether a tap at the point would reach the node (or one of its children).
    bool HitTest(const Node& node, Vec2 screen);

    // Writes into the screenshot folder (GLIM_SCREENSHOT_DIR, else "screenshots"); the path written.
    std::string Screenshot(const std::string& file);
    static std::string ScreenshotDir();

    // --- logs
    const std::vector<AudioLogEntry>& Sounds() const { return audio_->Log(); }
    UrlOpener& Urls() { return urls_; }
    const std::vector<ServiceCall>& ServiceCalls() const { return ServiceLog::Calls(); }
    std::mt19937& Random() { return random_; }

private:
    template <class F>
    void ForEachRoot(F&& f) const {
        Engine& e = const_cast<HeadlessStepper&>(stepper_).GetEngine();
        for (size_t s = 0; s < e.SceneCount(); ++s)
            for (size_t i = 0; i < e.SceneAt(s).RootCount(); ++i) f(e.SceneAt(s).Root(i));
        for (size_t i = 0; i < e.KeptScene().RootCount(); ++i) f(e.KeptScene().Root(i));
    }

    HeadlessStepper stepper_;
    std::unique_ptr<UiSystem> ui_;
    NullAudioBackend* audio_ = nullptr;
    UrlOpener urls_;
    std::mt19937 random_;
};

}  // namespace Platform
