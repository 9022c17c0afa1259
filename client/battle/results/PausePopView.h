#pragma once
// The battle's pause: music and sound switches, retry and leave. Opened by the scene at time
// scale 0, so it shows, takes taps and closes on unscaled time. A blank tap or Escape closes it and
// the scene resumes. "PopView/PausePopView".
#include "client/ui/popview/PopView.h"
#include "platform/media/Resources.h"
#include "platform/ui/Selectable.h"

class PausePopView : public PopView {
    GLIM_COMPONENT(PausePopView)

public:
    static constexpr const char* Name = "PausePopView";
    static void RegisterTemplate(Platform::Resources& resources);

    PausePopView();
    PausePopView(const PausePopView& o)
        : PopView(o), BGMToggle(o.BGMToggle), SoundToggle(o.SoundToggle), RetryButton(o.RetryButton) {}

    // On while muted.
    Platform::Ref<Platform::Toggle> BGMToggle;
    Platform::Ref<Platform::Toggle> SoundToggle;
    // Shown by the scene only when the pause allows a retry.
    Platform::Ref<Platform::Button> RetryButton;

    void RemapRefs(const Platform::CloneMap& m) override {
        PopView::RemapRefs(m);
        m.Remap(BGMToggle);
        m.Remap(SoundToggle);
        m.Remap(RetryButton);
    }

    // Fight the battle again from its start.
    void Replay();
    // Leave the battle without a result.
    void Exit();

protected:
    void OnFirstFrame() override;

private:
    void MuteMusic(bool mute);
    void MuteSound(bool mute);
};
