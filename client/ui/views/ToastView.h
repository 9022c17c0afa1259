#pragma once
// A short message that floats up, fades and closes itself, never in the way of taps. It runs on
// real time, so a paused or slowed game does not keep it on screen. Its template is "UI/TOAST".
#include "client/ui/views/SingleMessageView.h"

class ToastView : public SingleMessageView {
    GLIM_COMPONENT(ToastView)

public:
    static constexpr const char* Path = "UI/TOAST";
    static void RegisterTemplate(Platform::Resources& resources);

    static constexpr float RiseTo = 50;
    static constexpr double RiseSeconds = 1.5;
    static constexpr double FadeDelay = 1.2;
    static constexpr double FadeSeconds = 0.3;

protected:
    void OnFirstFrame() override;

private:
    Platform::Routine Float();
};
